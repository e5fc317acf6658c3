// Key names of "Quorvel.ini": a character's keys are a base name and its index digit (X0, Name3),
// the background's carry a B (XB, ColorB).
#pragma once

#include <string>

namespace quorvel::keys {

constexpr const char* kX = "X";
constexpr const char* kY = "Y";
constexpr const char* kName = "Name";
constexpr const char* kSize = "Size";
constexpr const char* kBold = "Bold";
constexpr const char* kItalic = "Italic";
constexpr const char* kStrikethrough = "Strikethrough";
constexpr const char* kUnderline = "Underline";
constexpr const char* kColor = "Color";
constexpr const char* kDisplay = "Display";

inline std::string ForCharacter(const char* base, int index) {
  return base + std::to_string(index);
}
inline std::string ForBackground(const char* base) { return std::string(base) + "B"; }

}  // namespace quorvel::keys
