// SPDX-License-Identifier: MIT
#include "core/default_layout.h"

#include "core/conversions.h"

namespace quorvel {
namespace {

constexpr float kLayoutOriginInset = 1300;

}  // namespace

// Not a line: the offsets wander so the digits stand as a loose group over the square.
const std::array<LayoutRow, kCharacterCount> kDefaultCharacters = {{
    {165, -75, 28, 255},       // hour tens, red
    {420, 45, 20, 0},          // hour ones, black
    {630, 45, 20, 16777215},   // first colon, white
    {750, 135, 16, 16777215},  // minute tens
    {675, 405, 20, 16777215},  // minute ones
    {660, 675, 20, 16777215},  // second colon
    {765, 720, 20, 0},         // second tens, black
    {990, 585, 28, 255},       // second ones, red
}};

const LayoutRow kDefaultBackground = {240, 105, 0, 8421504};  // grey

std::int32_t LayoutOrigin(float screenWidthTwips) {
  return static_cast<std::int32_t>(RoundHalfEven(screenWidthTwips - kLayoutOriginInset));
}

CharacterStyle DefaultStyle(int position) {
  CharacterStyle style;
  style.face = kDefaultFace;
  style.size = kDefaultCharacters[static_cast<std::size_t>(position)].size;
  style.bold = kDefaultBold;
  style.colour = kDefaultCharacters[static_cast<std::size_t>(position)].colour;
  return style;
}

}  // namespace quorvel
