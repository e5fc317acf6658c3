// SPDX-License-Identifier: MIT
// The layout a start without a settings file shows, and the reset brings back.
#pragma once

#include <array>
#include <cstdint>

#include "core/character_style.h"
#include "core/colour.h"

namespace quorvel {

constexpr int kCharacterCount = 8;

// A character window is this large (twips); its glyph's shape only ever shows inside it.
constexpr float kCharacterWindowWidth = 5955;
constexpr float kCharacterWindowHeight = 6120;
// A character window's fill until its first rendering.
constexpr Colour kCharacterWindowColour = 0x0000FF;
// The background square's side, in twips: 64 pixels at 96 DPI, and as the characters grow with
// the screen's resolution, so does the square (96 pixels at 144 DPI, 128 at 192).
constexpr float kBackgroundSide = 960;

struct LayoutRow {
  float xOffset;      // twips, added to the layout origin
  float y;            // twips
  std::int32_t size;  // points; characters only
  Colour colour;
};

// The characters of "hh:mm:ss", then the background square.
extern const std::array<LayoutRow, kCharacterCount> kDefaultCharacters;
extern const LayoutRow kDefaultBackground;

constexpr const char* kDefaultFace = "Times New Roman";
constexpr bool kDefaultBold = true;

// The default layout hangs off the right edge: its origin is the screen's width (twips) less
// 1300, rounded half to even.
std::int32_t LayoutOrigin(float screenWidthTwips);

// The font and colour a character has in the default layout.
CharacterStyle DefaultStyle(int position);

}  // namespace quorvel
