// Where a window opens so that none of some other windows covers it.
#pragma once

#include <vector>

#include "core/pixels.h"

namespace quorvel {

// A place for a window `width` × `height` inside `area` that overlaps none of `covered`: the
// centre of `area` when that is clear, else the clear place nearest to it. Where no place is
// clear, the one where the least of the window is covered. A window larger than `area` keeps to
// its left or top edge.
PixelRect ClearPlace(const PixelRect& area, int width, int height,
                     const std::vector<PixelRect>& covered);

}  // namespace quorvel
