// SPDX-License-Identifier: MIT
#include "core/tick_schedule.h"

namespace quorvel {
namespace {

constexpr WallClockMs kSecondMs = 1000;

// The first multiple of `step` strictly after `now`, for times before 1970 as well.
WallClockMs NextMultiple(WallClockMs now, WallClockMs step) {
  WallClockMs below = now - now % step;
  if (now % step < 0) below -= step;
  return below + step;
}

}  // namespace

WallClockMs NextTickDue(WallClockMs now, int intervalMs, bool somethingHappened) {
  const WallClockMs step = intervalMs > 0 ? intervalMs : 1;
  const WallClockMs next = NextMultiple(now, step);
  if (somethingHappened || kSecondMs % step != 0) return next;
  return NextMultiple(now, kSecondMs);
}

}  // namespace quorvel
