#include "clock/clock.h"

#include "clock/about_window.h"
#include "clock/background_square.h"
#include "clock/character_window.h"
#include "clock/context_menu.h"
#include "clock/host_window.h"
#include "clock/settings_file.h"

namespace quorvel {

Clock::Clock(Toolkit& toolkit) : toolkit_(toolkit) {}

// Members go in reverse order: the about window, the menu, the square, the characters, then
// the host window.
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
  if (!host_) host_ = std::make_unique<HostWindow>(*this);
  return *host_;
}

CharacterWindow& Clock::character(int position) {
  auto& slot = characters_.at(static_cast<std::size_t>(position));
  if (!slot) slot = std::make_unique<CharacterWindow>(*this);
  return *slot;
}

BackgroundSquare& Clock::background() {
  if (!background_) {
    background_ = std::make_unique<BackgroundSquare>(*this);
    background_->Load();
  }
  return *background_;
}

ContextMenu& Clock::menu() {
  if (!menu_) menu_ = std::make_unique<ContextMenu>(*this);
  return *menu_;
}

bool Clock::CharacterLoaded(int position) const {
  const auto& slot = characters_.at(static_cast<std::size_t>(position));
  return slot && slot->Loaded();
}

bool Clock::BackgroundLoaded() const { return background_ && background_->Loaded(); }

AboutWindow* Clock::OpenAboutWindow() {
  return about_ && about_->Loaded() ? about_.get() : nullptr;
}

void Clock::UnloadMenu() { menu_.reset(); }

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
