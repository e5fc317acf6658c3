// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace e2e {

// The screen the harness gives the clock, and what the clock should make of it.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kTwipsPerPixel = 15;  // 96 DPI
constexpr int kCharacterCount = 8;  // "hh:mm:ss"
constexpr int kCharacterWidth = 5955 / kTwipsPerPixel;
constexpr int kCharacterHeight = 6120 / kTwipsPerPixel;
constexpr int kBackgroundSize = 64;
// The default glyphs (Times New Roman bold, 16..28 pt) fit well inside this top-left square of
// their window.
constexpr int kGlyphCorner = 120;
// Window positions may be off by one pixel from rounding twips.
constexpr int kPositionTolerance = 1;

struct Point {
  int x = 0;
  int y = 0;
};

// Nearest whole pixel, also for negative twips.
int TwipsToPixels(int twips);
// The same at a resolution of `dpi` dots per inch (1440 twips).
int TwipsToPixels(int twips, int dpi);

struct Places {
  std::array<Point, kCharacterCount> characters;
  Point background;
};

// Where the clock stands when no settings file says otherwise, on this screen at `dpi`: each
// part's place in twips (the characters, then the square), and in pixels.
std::array<Point, kCharacterCount + 1> DefaultTwips(int dpi = 96);
Places DefaultPlaces(int dpi = 96);

}  // namespace e2e
