// SPDX-License-Identifier: MIT
#include "clock/clock.h"

#include "clock/about_window.h"
#include "clock/clock_window.h"
#include "clock/context_menu.h"
#include "clock/host_window.h"
#include "clock/settings_file.h"
#include "clock/square.h"
#include "clock/tick_timer.h"

namespace quorvel {

Clock::Clock(Toolkit& toolkit) : toolkit_(toolkit) {}

// Members go in reverse order: the about window, the menu, the square, the characters, the
// canvas and the timer, then the host window.
Clock::~Clock() = default;

void Clock::Start() {
  // A second clock on the same settings file would stand on the first and save over it.
  if (!HoldSettingsFile(toolkit_)) {
    toolkit_.TellStarter(ClockAlreadyRunsLine(SettingsWriteFile(toolkit_)));
    toolkit_.EndProgram();
  }
  host().Load();
}

HostWindow& Clock::host() {
  if (!host_) {
    host_ = std::make_unique<HostWindow>(*this);
    tickTimer_ = std::make_unique<TickTimer>(toolkit_, kTickMilliseconds, true, *host_);
    glyphCanvas_ = toolkit_.NewPictureBox();
  }
  return *host_;
}

Window& Clock::hostWindow() { return host().window(); }

void Clock::UnloadHost() { host().Unload(); }

TickTimer& Clock::tickTimer() {
  host();
  return *tickTimer_;
}

PictureBox& Clock::glyphCanvas() {
  host();
  return *glyphCanvas_;
}

Window& Clock::characterWindow(int position) {
  auto& slot = characterWindows_.at(static_cast<std::size_t>(position));
  if (!slot) slot = std::make_unique<ClockWindow>(*this, ClockPart::Character(position));
  return slot->window();
}

Window& Clock::square() {
  if (!square_) {
    square_ = std::make_unique<ClockWindow>(*this, ClockPart::Square());
    LoadSquare(*this, square_->window());
  }
  return square_->window();
}

Window& Clock::window(ClockPart part) {
  return part.IsSquare() ? square() : characterWindow(*part.position);
}

ContextMenu& Clock::menu() {
  if (!menu_) menu_ = std::make_unique<ContextMenu>(*this);
  return *menu_;
}

bool Clock::CharacterLoaded(int position) const {
  const auto& slot = characterWindows_.at(static_cast<std::size_t>(position));
  return slot && slot->Loaded();
}

bool Clock::SquareLoaded() const { return square_ && square_->Loaded(); }

void Clock::UnloadCharacter(int position) {
  if (CharacterLoaded(position)) characterWindows_[static_cast<std::size_t>(position)]->Unload();
}

void Clock::UnloadSquare() {
  if (SquareLoaded()) square_->Unload();
}

void Clock::UnloadMenu() { menu_.reset(); }

void Clock::SetCharacterShown(int position, bool shown) {
  character(position).shown = shown;
  menu().SetCharacterChecked(position, shown);
}

void Clock::SetSquareShown(bool shown) {
  state_.backgroundShown = shown;
  menu().SetSquareChecked(shown);
}

void Clock::RaiseCharacters() {
  for (int i = 0; i < kCharacterCount; ++i) {
    toolkit_.DoEvents();
    characterWindow(i).ZOrder();
  }
}

Window* Clock::OpenAboutWindow() {
  return about_ && about_->Loaded() ? &about_->window() : nullptr;
}

void Clock::UnloadAboutWindow() {
  if (about_) about_->Unload();
}

void Clock::ShowAboutWindow() {
  // The clock ticks while the about window is open. Opened from an event point inside a
  // refresh, it holds that refresh suspended beneath it: the ticks must not wait for it, and it
  // gives way to them once it resumes.
  const bool suspendedRefresh = state_.refreshRunning;
  state_.refreshRunning = false;
  about_ = std::make_unique<AboutWindow>(*this);
  about_->Load();
  about_->window().ShowModal();
  about_.reset();
  state_.refreshRunning = suspendedRefresh;
}

}  // namespace quorvel
