// SPDX-License-Identifier: MIT
// One of the clock's shown windows: a character, by its position, or the square.
#pragma once

#include <optional>

namespace quorvel {

struct ClockPart {
  static ClockPart Character(int position) { return ClockPart{position}; }
  static ClockPart Square() { return ClockPart{std::nullopt}; }

  bool IsSquare() const { return !position; }

  std::optional<int> position;  // none for the square
};

}  // namespace quorvel
