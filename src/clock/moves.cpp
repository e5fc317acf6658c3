// SPDX-License-Identifier: MIT
#include "clock/moves.h"

#include "clock/clock.h"
#include "core/default_layout.h"
#include "core/units.h"

namespace quorvel {

void DragWindow(Window& window, int button, int, float, float) {
  if (button != kLeftButton) return;
  window.SystemMove();
}

// Call this after the move, with the place the pressed window had before it: moved from 100 to
// 130, it takes a window at 200 to 230.
void FollowPressedWindow(Clock& clock, ClockPart pressed, float oldLeft, float oldTop) {
  const Window& moved = clock.window(pressed);
  for (int i = kCharacterCount - 1; i >= 0; --i) {
    // For the square, position holds no value and equals no index, so all characters follow.
    if (pressed.position == i) continue;
    Window& other = clock.characterWindow(i);
    other.SetLeft(FollowingPlace(moved.Left(), other.Left(), oldLeft));
    other.SetTop(FollowingPlace(moved.Top(), other.Top(), oldTop));
  }
  if (pressed.IsSquare()) return;
  Window& square = clock.square();
  square.Move(FollowingPlace(moved.Left(), square.Left(), oldLeft),
              FollowingPlace(moved.Top(), square.Top(), oldTop));
}

}  // namespace quorvel
