// SPDX-License-Identifier: MIT
// A rectangle of the desktop in twips.
#pragma once

namespace quorvel {

// The right and bottom edges lie outside it.
struct TwipsRect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  bool Empty() const { return !(right > left && bottom > top); }
};

}  // namespace quorvel
