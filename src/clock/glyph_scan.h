// Turns a printed glyph into the rectangles of its shape: one pixel-high rectangle per run of
// pixels that differ from the colour of pixel (0, 0), row by row, each as four clockwise points.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/platform.h"

namespace quorvel {

struct GlyphPolygons {
  std::vector<RegionPoint> points;
  std::vector<std::int32_t> counts;  // 4 per rectangle
};

// The scan starts as though a run had opened at x = 0, so the first rectangle is always the
// zero-width (0, 0)-(0, 1) one and the list is never empty when the image has a row. A run still
// open at the end of a row closes at the image's right edge. `beforeRow` runs ahead of each row.
GlyphPolygons ScanGlyph(const PixelView& image, const std::function<void()>& beforeRow);

}  // namespace quorvel
