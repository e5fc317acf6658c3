// SPDX-License-Identifier: MIT
#include "clock_layout.h"

#include <cmath>

namespace e2e {

int TwipsToPixels(int twips, int dpi) {
  // Halves away from zero.
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / 1440));
}

int TwipsToPixels(int twips) { return TwipsToPixels(twips, 1440 / kTwipsPerPixel); }

std::array<Point, kCharacterCount + 1> DefaultTwips(int dpi) {
  // The clock hangs from the top right corner: its base is 1300 twips left of the screen's right
  // edge.
  const int base_x = kScreenWidth * 1440 / dpi - 1300;
  constexpr std::array<int, kCharacterCount + 1> kXOffset = {165, 420, 630, 750, 675,
                                                             660, 765, 990, 240};
  constexpr std::array<int, kCharacterCount + 1> kY = {-75, 45, 45, 135, 405, 675, 720, 585, 105};
  std::array<Point, kCharacterCount + 1> twips;
  for (int part = 0; part <= kCharacterCount; ++part) {
    twips[part] = Point{base_x + kXOffset[part], kY[part]};
  }
  return twips;
}

Places DefaultPlaces(int dpi) {
  const auto twips = DefaultTwips(dpi);
  const auto pixels = [&](const Point& t) {
    return Point{TwipsToPixels(t.x, dpi), TwipsToPixels(t.y, dpi)};
  };
  Places places;
  for (int i = 0; i < kCharacterCount; ++i) places.characters[i] = pixels(twips[i]);
  places.background = pixels(twips[kCharacterCount]);
  return places;
}

}  // namespace e2e
