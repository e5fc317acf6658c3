// SPDX-License-Identifier: MIT
// The wall-clock time of day the clock shows.
#pragma once

namespace quorvel {

struct LocalTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

}  // namespace quorvel
