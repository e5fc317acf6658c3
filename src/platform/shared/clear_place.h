// SPDX-License-Identifier: MIT
// Where a window opens so that none of some other windows covers it.
#pragma once

#include <vector>

#include "core/pixels.h"

namespace quorvel {

// A place for a window of the size of `wanted` inside `area` that overlaps none of `covered`:
// `wanted` itself when that is clear and inside, else the clear place nearest to it. Where no
// place is clear, the one where the least of the window is covered, the nearest of those. A
// window larger than `area` keeps to its left or top edge.
PixelRect ClearPlace(const PixelRect& area, const PixelRect& wanted,
                     const std::vector<PixelRect>& covered);

}  // namespace quorvel
