// SPDX-License-Identifier: MIT
// Pixel images and the rectangles a window's shape is made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvel {

// Read access to an image: row-major, `stride` pixels per row, each pixel a value that compares
// equal exactly when the colours are equal.
struct PixelView {
  const std::uint32_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
  std::uint32_t At(int x, int y) const { return data[static_cast<std::size_t>(y) * stride + x]; }
};

// A pixel's place, as on a screen.
struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const PixelPoint& o) const { return !(*this == o); }
};

// A rectangle of whole pixels; the right and bottom edges lie outside it.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const PixelRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// A window's shape: the union of its rectangles.
using Shape = std::vector<PixelRect>;

}  // namespace quorvel
