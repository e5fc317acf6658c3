// SPDX-License-Identifier: MIT
// Turns a printed glyph into the rectangles of its shape: one pixel-high rectangle per run of
// pixels that differ from the colour of pixel (0, 0), row by row.
#pragma once

#include <functional>
#include <optional>

#include "core/pixels.h"

namespace quorvel {

// The scan starts as though a run had opened at x = 0, so the first rectangle is always the
// zero-width (0, 0)-(0, 1) one and the shape is never empty when the image has a row. A run
// still open at the end of a row closes at the image's right edge. `beforeRow` runs ahead of
// each row; when it answers false the image may have changed under the scan, which then stops
// and gives nothing.
std::optional<Shape> ScanGlyph(const PixelView& image, const std::function<bool()>& beforeRow);

}  // namespace quorvel
