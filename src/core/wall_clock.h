// SPDX-License-Identifier: MIT
// An instant on the system's wall clock.
#pragma once

#include <cstdint>

namespace quorvel {

// Milliseconds since 1970-01-01 00:00 UTC.
using WallClockMs = std::int64_t;

}  // namespace quorvel
