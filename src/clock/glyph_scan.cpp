/*
 * Walks an image row by row with at most one run open, and appends a rectangle whenever a run
 * meets the reference colour or the row's end.
 */
#include "clock/glyph_scan.h"

namespace quorvel {
namespace {

constexpr int kNoRun = -1;

// The end is exclusive: pixels 3 to 5 of row 2 arrive as start 3, end 6 and give (3,2), (6,2),
// (6,3), (3,3).
void CloseRun(GlyphPolygons& out, int start, int end, int y) {
  out.points.push_back({start, y});
  out.points.push_back({end, y});
  out.points.push_back({end, y + 1});
  out.points.push_back({start, y + 1});
  out.counts.push_back(4);
}

}  // namespace

GlyphPolygons ScanGlyph(const PixelView& image, const std::function<void()>& beforeRow) {
  GlyphPolygons out;
  const bool hasPixels = image.width > 0 && image.height > 0;
  // An empty image has no pixel (0, 0) to read.
  const std::uint32_t reference = hasPixels ? image.At(0, 0) : 0;
  int runStart = 0;
  for (int y = 0; y < image.height; ++y) {
    beforeRow();
    const std::uint32_t* row = image.data + static_cast<std::size_t>(y) * image.stride;
    for (int x = 0; x < image.width; ++x) {
      if (row[x] == reference) {
        if (runStart != kNoRun) {
          CloseRun(out, runStart, x, y);
          runStart = kNoRun;
        }
      } else if (runStart == kNoRun) {
        runStart = x;
      }
    }
    if (runStart != kNoRun) {
      CloseRun(out, runStart, image.width, y);
      runStart = kNoRun;
    }
  }
  return out;
}

}  // namespace quorvel
