// SPDX-License-Identifier: MIT
// Twips (1/1440 inch) and pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {

// A resolution: how many twips one pixel stands for, across and down.
struct PixelScale {
  float twipsPerPixelX = 15;
  float twipsPerPixelY = 15;
  bool operator==(const PixelScale& o) const {
    return twipsPerPixelX == o.twipsPerPixelX && twipsPerPixelY == o.twipsPerPixelY;
  }
  bool operator!=(const PixelScale& o) const { return !(*this == o); }
};

// Rounded to whole pixels, within a range no window system wraps (X coordinates are 16-bit).
inline int TwipsToPixels(float twips, float twipsPerPixel) {
  constexpr double kPixelLimit = 30000;
  const double pixels = std::nearbyint(static_cast<double>(twips) / twipsPerPixel);
  if (!std::isfinite(pixels)) return 0;
  return static_cast<int>(std::clamp(pixels, -kPixelLimit, kPixelLimit));
}

// Where a window of a group goes when the pressed one moved: its offset to the pressed
// window's old place, added to the new one (in that order, in single precision). Places that
// far apart overflow single precision on the way: the sum is then taken exactly and kept within
// the finite range a loaded place may have, so no place turns infinite and saves as "inf".
inline float FollowingPlace(float pressedNow, float otherBefore, float pressedBefore) {
  const float place = pressedNow + (otherBefore - pressedBefore);
  if (std::isfinite(place)) return place;
  constexpr double kLargest = std::numeric_limits<float>::max();
  const double exact = static_cast<double>(pressedNow) +
                       (static_cast<double>(otherBefore) - static_cast<double>(pressedBefore));
  return static_cast<float>(std::clamp(exact, -kLargest, kLargest));
}

// The side of the picture a glyph is printed in: twice the text cell, but never more than the
// character window can show; a glyph beyond the window is cut by it anyway, and an outsized
// font would otherwise ask for an image of gigabytes.
inline float GlyphImageSide(float textPixels, float twipsPerPixel, float windowTwips) {
  const float windowPixels = std::ceil(windowTwips / twipsPerPixel);
  return std::min(textPixels * 2, windowPixels) * twipsPerPixel;
}

}  // namespace quorvel
