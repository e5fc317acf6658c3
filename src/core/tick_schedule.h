// SPDX-License-Identifier: MIT
// When the clock's next tick falls: on a grid of the wall clock, so that each new second is
// shown as it begins rather than at whatever phase the ticks happened to start with.
#pragma once

#include "core/wall_clock.h"

namespace quorvel {

// The first multiple of `intervalMs` after `now`. Local time differs from UTC by whole seconds,
// so a grid of 200 ms (a divisor of a second) is the same on both. A tick that can change
// nothing is left out: unless something happened since the last tick, the grid point that
// begins the next second.
WallClockMs NextTickDue(WallClockMs now, int intervalMs, bool somethingHappened);

}  // namespace quorvel
