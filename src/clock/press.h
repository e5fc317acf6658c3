// SPDX-License-Identifier: MIT
// A press of a mouse button on one of the clock's windows.
#pragma once

#include "clock/clock_part.h"

namespace quorvel {

class Clock;

// The right button opens the context menu; the left one drags, the whole group unless Shift,
// Ctrl or Alt is held (`modifiers` is their mask). Every press ends with the characters raised.
// A character window the start-up has not placed yet takes no press.
void PressClockWindow(Clock& clock, ClockPart pressed, int button, int modifiers, float x, float y);

}  // namespace quorvel
