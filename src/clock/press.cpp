// SPDX-License-Identifier: MIT
#include "clock/press.h"

#include "clock/clock.h"
#include "clock/context_menu.h"
#include "clock/moves.h"
#include "clock/rescue.h"

namespace quorvel {
namespace {

// Marks a drag as running while it lives.
class DragRunning {
 public:
  explicit DragRunning(bool& flag) : flag_(flag) { flag_ = true; }
  ~DragRunning() { flag_ = false; }
  DragRunning(const DragRunning&) = delete;
  DragRunning& operator=(const DragRunning&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void PressClockWindow(Clock& clock, ClockPart pressed, int button, int modifiers, float x,
                      float y) {
  if (!pressed.IsSquare() && !clock.character(*pressed.position).position) return;
  ClockState& state = clock.state();
  // A press that reaches the clock while a drag still holds the pointer (the move loop lets
  // events run) would start a second move inside the first, and the first would then shift the
  // group by both. Once the exit has begun, nothing may open a menu or move a window it saves.
  if (state.dragRunning || state.ending) return;
  Window& window = clock.window(pressed);
  if (button == kRightButton) {
    clock.menu().PopupFrom(window);
  } else {
    {
      DragRunning drag(state.dragRunning);
      const float oldLeft = window.Left();
      const float oldTop = window.Top();
      DragWindow(window, button, modifiers, x, y);
      if (modifiers == 0) FollowPressedWindow(clock, pressed, oldLeft, oldTop);
    }
    // A move that took every part of the clock off the screens would leave nothing to press.
    BringBackIfLost(clock);
  }
  clock.toolkit().DoEvents();
  clock.RaiseCharacters();
}

}  // namespace quorvel
