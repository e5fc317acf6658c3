// SPDX-License-Identifier: MIT
// How a failing test prints a pixel rectangle.
#pragma once

#include <ostream>

#include "core/pixels.h"

namespace quorvel {

inline void PrintTo(const PixelRect& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

}  // namespace quorvel
