// SPDX-License-Identifier: MIT
// Moving the clock with the mouse: the system move of the pressed window and the group
// following it.
#pragma once

#include "clock/clock_part.h"

namespace quorvel {

class Clock;
class Window;

// Hands the window to the system's move loop for the left button and returns once it has been
// released; other buttons move nothing. The modifiers and the pointer are not used.
void DragWindow(Window& window, int button, int modifiers, float x, float y);

// Shifts every other window of the clock by the offset the pressed one moved from (oldLeft,
// oldTop). Hidden windows move too.
void FollowPressedWindow(Clock& clock, ClockPart pressed, float oldLeft, float oldTop);

}  // namespace quorvel
