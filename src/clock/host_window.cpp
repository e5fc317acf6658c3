// SPDX-License-Identifier: MIT
#include "clock/host_window.h"

#include "clock/clock.h"
#include "clock/exit.h"
#include "clock/refresh.h"
#include "clock/rescue.h"
#include "clock/settings_file.h"
#include "clock/tick_timer.h"
#include "core/settings_schema.h"

namespace quorvel {

HostWindow::HostWindow(Clock& clock) : clock_(clock) {
  WindowOptions options;
  options.kind = WindowKind::kMain;
  // Never shown. The caption is the clock's old working name, after what it does (it makes
  // regions); other programs that list the desktop's windows see it, so it stays.
  options.caption = "MakeRGN";
  window_ = clock_.toolkit().NewWindow(options, *this);
}

void HostWindow::Load() {
  Toolkit& toolkit = clock_.toolkit();
  ClockState& state = clock_.state();

  state.layoutOrigin = LayoutOrigin(toolkit.ScreenWidth());
  window_->SetVisible(false);

  // A setting that cannot be read could not be put back either: it stays as the user has it,
  // and moves show only an outline if it is off.
  savedDragSetting = toolkit.DragFullWindows();
  if (savedDragSetting) toolkit.SetDragFullWindows(1);

  // Stopped before the first point where pending events run, so no tick interrupts the build.
  clock_.tickTimer().SetEnabled(false);

  for (int i = 0; i < kCharacterCount; ++i) LoadCharacter(i);
  ShowAllIfNoneShown();

  clock_.SetSquareShown(LoadBackgroundSettings(state.layoutOrigin, [&](const std::string& key) {
                          return ReadSetting(toolkit, key);
                        }).shown);

  // Renders all eight (nothing is shown yet) and, on its first look, loads the square.
  Refresh(clock_);
  // The glyphs' shapes are known now: a layout no screen shows comes back before it shows.
  BringBackIfLost(clock_);

  // Shows even the hidden characters; the first tick hides them again.
  for (int i = 0; i < kCharacterCount; ++i) clock_.characterWindow(i).SetTopmost();

  clock_.tickTimer().SetEnabled(true);
}

void HostWindow::LoadCharacter(int position) {
  Toolkit& toolkit = clock_.toolkit();
  Window& window = clock_.characterWindow(position);
  const CharacterSettings settings =
      LoadCharacterSettings(position, clock_.state().layoutOrigin,
                            [&](const std::string& key) { return ReadSetting(toolkit, key); });
  window.Move(settings.left, settings.top);
  Character& character = clock_.character(position);
  character.style = settings.style;
  clock_.SetCharacterShown(position, settings.shown);
  character.position = position;
}

// A file that hides every character would leave nothing to right-click, and no way back: it is
// mended as the reset would show them, all eight.
void HostWindow::ShowAllIfNoneShown() {
  for (int i = 0; i < kCharacterCount; ++i) {
    if (clock_.character(i).shown) return;
  }
  for (int i = 0; i < kCharacterCount; ++i) clock_.SetCharacterShown(i, true);
}

void HostWindow::RestoreDragSetting() {
  // Only a setting the start switched on goes back.
  if (savedDragSetting) clock_.toolkit().SetDragFullWindows(*savedDragSetting);
}

void HostWindow::Unload() {
  RestoreDragSetting();
  window_->Unload();
}

// The hidden window hears of the end of the session too, and of the display going away: the
// clock saves and ends.
void HostWindow::CloseRequested(UnloadReason reason) {
  if (reason == UnloadReason::kDisplayGone) {
    EndClockWithoutDisplay(clock_);
  } else {
    ExitClock(clock_);
  }
}

void HostWindow::ScreensChanged() { FollowScreenChange(clock_); }

void HostWindow::TimerFired() {
  TickTimer& timer = clock_.tickTimer();
  timer.SetEnabled(false);
  Refresh(clock_);
  timer.SetEnabled(true);
}

}  // namespace quorvel
