// SPDX-License-Identifier: MIT
#include "core/glyph_scan.h"

#include <gtest/gtest.h>

#include "unit/pixel_rect_print.h"

namespace quorvel {
namespace {

// An image drawn with '#' for black and '.' for white.
struct DrawnImage {
  // Needs at least one row, and all rows as long as the first, since the pixels are laid end to
  // end and the width is taken from that row.
  explicit DrawnImage(const std::vector<std::string>& rows) {
    height = static_cast<int>(rows.size());
    width = static_cast<int>(rows.front().size());
    for (const auto& row : rows)
      for (char c : row) pixels.push_back(c == '#' ? 0x000000u : 0xFFFFFFu);
  }
  // The rows are packed, so the stride equals the width. The view points into this image's pixels
  // and must not outlive it.
  PixelView View() const { return {pixels.data(), width, height, width}; }
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
};

using Rect = PixelRect;

Rect R(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

// Hands back its argument, so a temporary shape passed in lives only to the end of the full
// expression, which is long enough for a comparison.
const Shape& Rects(const Shape& shape) { return shape; }

Shape Scan(const DrawnImage& image) {
  // The callback never stops the scan, so there is a shape to take; value() would throw if there
  // were none.
  return ScanGlyph(image.View(), [] { return true; }).value();
}

TEST(ScanGlyph, RowGivesOneRectanglePerRunAfterTheZeroWidthFirst) {
  DrawnImage image({
      "....",
      "....",
      "....",
      ".##.",
  });
  // Right and bottom are exclusive: black pixels 1 and 2 of row 3 give (1, 3, 3, 4). The rectangle
  // of no width comes first in every shape.
  EXPECT_EQ(Rects(Scan(image)), (std::vector<Rect>{R(0, 0, 0, 1), R(1, 3, 3, 4)}));
}

TEST(ScanGlyph, SeveralRunsInOneRowAndAcrossRows) {
  DrawnImage image({
      ".#.##.",
      "......",
      "##..#.",
  });
  EXPECT_EQ(Rects(Scan(image)), (std::vector<Rect>{R(0, 0, 0, 1), R(1, 0, 2, 1), R(3, 0, 5, 1),
                                                   R(0, 2, 2, 3), R(4, 2, 5, 3)}));
}

TEST(ScanGlyph, RunReachingTheRightEdgeClosesThere) {
  std::string row(40, '.');
  for (int x = 35; x < 40; ++x) row[x] = '#';
  DrawnImage image({std::string(40, '.'), row});
  // No white pixel follows the run, so the end of the row has to close it, at 40.
  EXPECT_EQ(Rects(Scan(image)), (std::vector<Rect>{R(0, 0, 0, 1), R(35, 1, 40, 2)}));
}

TEST(ScanGlyph, ImageWithoutGlyphGivesOnlyTheEmptyRectangle) {
  DrawnImage image({"......", "......"});
  EXPECT_EQ(Rects(Scan(image)), (std::vector<Rect>{R(0, 0, 0, 1)}));
}

TEST(ScanGlyph, GlyphCoveringTheCornerMakesTheWhiteTheShape) {
  DrawnImage image({
      "##.",
      "#..",
  });
  // Pixel (0, 0) is black, so black is the reference and the white pixels form the shape.
  EXPECT_EQ(Rects(Scan(image)), (std::vector<Rect>{R(0, 0, 0, 1), R(2, 0, 3, 1), R(1, 1, 3, 2)}));
}

TEST(ScanGlyph, AnyOtherShadeCounts) {
  DrawnImage image({"...."});
  image.pixels[2] = 0x808080;  // a smoothed edge
  EXPECT_EQ(Rects(Scan(image)), (std::vector<Rect>{R(0, 0, 0, 1), R(2, 0, 3, 1)}));
}

TEST(ScanGlyph, ReadsRowsThroughTheStride) {
  // A 3 x 2 view into a 5-wide buffer: the two pixels past each row are not part of it.
  std::vector<std::uint32_t> buffer = {0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0xFFFFFF, 0xFFFFFF, 0, 0, 0};
  // Row 1 starts at index 5, not 3. The skipped pixels at 3 and 4 are black, so reading them would
  // add to the shape.
  PixelView view{buffer.data(), 3, 2, 5};
  EXPECT_EQ(Rects(ScanGlyph(view, [] { return true; }).value()),
            (std::vector<Rect>{R(0, 0, 0, 1), R(1, 0, 2, 1), R(2, 1, 3, 2)}));
}

TEST(ScanGlyph, LetsEventsRunOncePerRow) {
  DrawnImage image({"...", "...", "...", "..."});
  int rows = 0;
  ScanGlyph(image.View(), [&] {
    ++rows;
    return true;
  });
  EXPECT_EQ(rows, 4);
}

TEST(ScanGlyph, StopsWhenTheRowCallbackSaysTheImageChanged) {
  DrawnImage image({"#..", ".#.", "..#", "..."});
  int rows = 0;
  // The third call answers false; the scan then gives no shape at all, not even the runs of the
  // rows already read, and makes no fourth call.
  const std::optional<Shape> shape = ScanGlyph(image.View(), [&] { return ++rows < 3; });
  EXPECT_FALSE(shape.has_value());
  EXPECT_EQ(rows, 3) << "a row was read after the callback answered false";
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// The rules spelled out one pixel at a time, to hold the scan to on images of every kind.
Shape PixelByPixel(const PixelView& image) {
  Shape out;
  auto close = [&](int s, int e, int y) { out.push_back({s, y, e, y + 1}); };
  const std::uint32_t reference = image.At(0, 0);
  // The left edge of the open run, or -1 when none is open. Starting at 0 makes the very first
  // pixel, which is the reference itself, close a run from 0 to 0: the rectangle of no width.
  int start = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) == reference) {
        if (start != -1) close(start, x, y);
        if (start != -1) start = -1;
      } else if (start == -1) {
        start = x;
      }
    }
    // A run still open at the end of a row closes at the width, and the next row starts with none
    // open, so only row 0 gets the empty rectangle.
    if (start != -1) close(start, image.width, y);
    start = -1;
  }
  return out;
}

TEST(ScanGlyph, AgreesWithThePixelByPixelRulesOnRandomImages) {
  // A fixed seed gives the same images in every run, so the round named in a failure can be
  // repeated. The arithmetic wraps at 32 bits, which is defined for unsigned numbers.
  std::uint32_t seed = 12345;
  auto random = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int round = 0; round < 300; ++round) {
    const int width = 1 + static_cast<int>(random() % 70);
    const int height = 1 + static_cast<int>(random() % 6);
    const int stride = width + static_cast<int>(random() % 3);
    // Long stretches of one kind as well as single pixels, and a third colour now and then.
    const std::uint32_t density = random() % 4;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(stride) * height, 0xFFFFFF);
    // Fills the pixels between width and stride too, so a scan that reads past a row is likely to
    // differ from the expected shape.
    for (std::uint32_t& p : pixels) {
      // The low bits of such a generator repeat after a short period, so they are dropped.
      const std::uint32_t r = random() >> 8;
      // Density 0 leaves the image white, and 3 colours about three pixels in four; of the
      // coloured ones about one in 17 is grey.
      if (r % 4 < density) p = (r % 17 == 0) ? 0x808080 : 0;
    }
    const PixelView view{pixels.data(), width, height, stride};
    const Shape expected = PixelByPixel(view);
    const Shape scanned = ScanGlyph(view, [] { return true; }).value();
    ASSERT_EQ(scanned, expected) << "round " << round << ", " << width << " x " << height;
  }
}

}  // namespace
}  // namespace quorvel
