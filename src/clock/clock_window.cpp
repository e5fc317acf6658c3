// SPDX-License-Identifier: MIT
#include "clock/clock_window.h"

#include "clock/clock.h"
#include "clock/colour_dialog.h"
#include "clock/exit.h"
#include "clock/font_dialog.h"
#include "clock/press.h"
#include "clock/rescue.h"
#include "core/default_layout.h"

namespace quorvel {
namespace {

WindowOptions OptionsFor(ClockPart part) {
  WindowOptions options;
  if (part.IsSquare()) {
    options.kind = WindowKind::kBackground;
  } else {
    options.kind = WindowKind::kCharacter;
    options.backColour = kCharacterWindowColour;
    options.width = kCharacterWindowWidth;
    options.height = kCharacterWindowHeight;
  }
  return options;
}

}  // namespace

ClockWindow::ClockWindow(Clock& clock, ClockPart part)
    : clock_(clock), part_(part), window_(clock.toolkit().NewWindow(OptionsFor(part), *this)) {}

void ClockWindow::Unload() {
  if (!loaded_) return;
  window_->Unload();
  loaded_ = false;
}

void ClockWindow::MouseDown(int button, int modifiers, float x, float y) {
  PressClockWindow(clock_, part_, button, modifiers, x, y);
}

void ClockWindow::DblClick() {
  // Once the exit has begun, no dialog may open over the windows it is saving.
  if (clock_.state().ending) return;
  if (part_.IsSquare())
    ChangeSquareColour(clock_);
  else
    ChangeCharacterFont(clock_, *part_.position);
}

// Closing any window of the clock from outside (its close command, the end of the session)
// ends the whole clock the way its exit command does, so every window is saved.
void ClockWindow::CloseRequested(UnloadReason) { ExitClock(clock_); }

void ClockWindow::ScreensChanged() { FollowScreenChange(clock_); }

}  // namespace quorvel
