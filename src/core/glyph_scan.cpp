// SPDX-License-Identifier: MIT
#include "core/glyph_scan.h"

namespace quorvel {
namespace {

constexpr int kNoRun = -1;
// Pixels compared at a time where a row is skimmed; the compiler turns each block into a few
// vector instructions, so long stretches of one kind cost little.
constexpr int kBlock = 8;

void CloseRun(Shape& out, int start, int end, int y) { out.push_back({start, y, end, y + 1}); }

bool BlockIsBackground(const std::uint32_t* pixels, std::uint32_t reference) {
  std::uint32_t differences = 0;
  for (int i = 0; i < kBlock; ++i) differences |= pixels[i] ^ reference;
  return differences == 0;
}

bool BlockIsGlyph(const std::uint32_t* pixels, std::uint32_t reference) {
  bool anyBackground = false;
  for (int i = 0; i < kBlock; ++i) anyBackground |= pixels[i] == reference;
  return !anyBackground;
}

// The first x from `x` on whose pixel is (or, with `background` false, is not) the reference.
int NextOfKind(const std::uint32_t* row, int x, int width, std::uint32_t reference,
               bool background) {
  if (background) {
    while (x + kBlock <= width && BlockIsGlyph(row + x, reference)) x += kBlock;
    while (x < width && row[x] != reference) ++x;
  } else {
    while (x + kBlock <= width && BlockIsBackground(row + x, reference)) x += kBlock;
    while (x < width && row[x] == reference) ++x;
  }
  return x;
}

}  // namespace

std::optional<Shape> ScanGlyph(const PixelView& image, const std::function<bool()>& beforeRow) {
  Shape out;
  const bool hasPixels = image.width > 0 && image.height > 0;
  const std::uint32_t reference = hasPixels ? image.At(0, 0) : 0;
  int runStart = 0;
  for (int y = 0; y < image.height; ++y) {
    if (!beforeRow()) return std::nullopt;
    const std::uint32_t* row = image.data + static_cast<std::size_t>(y) * image.stride;
    int x = 0;
    while (x < image.width) {
      if (runStart == kNoRun) {
        x = NextOfKind(row, x, image.width, reference, false);
        if (x < image.width) runStart = x;
      } else {
        x = NextOfKind(row, x, image.width, reference, true);
        if (x < image.width) {
          CloseRun(out, runStart, x, y);
          runStart = kNoRun;
        }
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
