// How stored text becomes window state at start-up. Empty text stands for a missing file,
// section or key alike; text that cannot be used as the number a field needs (not a number, or
// beyond the field's range) counts as empty.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace quorvel {

struct Position {
  float left;
  float top;
};

// Both stored texts, or both default to the layout row when either is empty or unusable.
Position LoadCharacterPosition(const std::string& xText, const std::string& yText, int row,
                               std::int32_t baseX);
// The background's left and top fall back each on its own.
float LoadBackgroundLeft(const std::string& text, std::int32_t baseX);
float LoadBackgroundTop(const std::string& text);

std::string LoadFontName(const std::string& text);
// The row's size when the leading number is below 8; otherwise the whole text as an integer.
std::int32_t LoadFontSize(const std::string& text, int row);
// A colour is 0x00BBGGRR: anything outside 0 to 0xFFFFFF falls back to the row's colour.
Colour LoadColour(const std::string& text, int row);

// Bold, Display, DisplayB: false only for "FALSE" in any letter case.
bool LoadFlagUnlessFalse(const std::string& text);
// Italic, Strikethrough, Underline: true only for "TRUE" in any letter case.
bool LoadFlagOnlyIfTrue(const std::string& text);

}  // namespace quorvel
