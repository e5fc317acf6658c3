// SPDX-License-Identifier: MIT
// The system's time, as precisely as the system keeps it.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/wall_clock.h"

namespace quorvel::win32 {

// 100 ns units since 1601-01-01 UTC, as in a FILETIME.
std::int64_t SystemTimeNow();
WallClockMs ToWallClockMs(std::int64_t systemTime);
std::int64_t FromWallClockMs(WallClockMs instant);
// The local time at that instant, by the rules of the system's time zone.
SYSTEMTIME LocalTimeAt(std::int64_t systemTime);

}  // namespace quorvel::win32
