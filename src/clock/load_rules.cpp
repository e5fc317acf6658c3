/*
 * Turns each stored text into a value a window can use, falling back to the default layout, or to
 * the default font name, when the text gives none. The functions share no state, so they can be
 * called in any order.
 */
#include "clock/load_rules.h"

#include "clock/conversions.h"
#include "clock/default_layout.h"

namespace quorvel {
namespace {

constexpr double kSmallestStoredSize = 8;
constexpr Colour kLargestColour = 0xFFFFFF;

std::optional<float> StoredPosition(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return TextToSingle(text);
}

}  // namespace

// A left of "300" with an empty top gives the row's place for both, so a stored coordinate is
// never mixed with a default one. baseX shifts only the default left; a stored left is used as it
// stands. row must be a valid index into kDefaultLayout.
Position LoadCharacterPosition(const std::string& xText, const std::string& yText, int row,
                               std::int32_t baseX) {
  auto x = StoredPosition(xText);
  auto y = StoredPosition(yText);
  if (x && y) return {*x, *y};
  const LayoutRow& layout = kDefaultLayout[row];
  return {static_cast<float>(baseX) + layout.xOffset, layout.y};
}

float LoadBackgroundLeft(const std::string& text, std::int32_t baseX) {
  return StoredPosition(text).value_or(static_cast<float>(baseX) +
                                       kDefaultLayout[kBackgroundRow].xOffset);
}

float LoadBackgroundTop(const std::string& text) {
  return StoredPosition(text).value_or(kDefaultLayout[kBackgroundRow].y);
}

std::string LoadFontName(const std::string& text) {
  return text.empty() ? std::string(kDefaultFontName) : text;
}

std::int32_t LoadFontSize(const std::string& text, int row) {
  std::int32_t fallback = kDefaultLayout[row].size;
  // "7" gives the row's size, while "8" passes on to the integer conversion.
  if (LeadingNumber(text) < kSmallestStoredSize) return fallback;
  return TextToInt32(text).value_or(fallback);
}

Colour LoadColour(const std::string& text, int row) {
  Colour fallback = kDefaultLayout[row].colour;
  if (text.empty()) return fallback;
  auto value = TextToInt32(text);
  // The limit itself is accepted: 16777215 is kept, 16777216 gives the row's colour.
  if (!value || *value < 0 || *value > kLargestColour) return fallback;
  return *value;
}

// A missing key therefore leaves the flag on, as does "0".
bool LoadFlagUnlessFalse(const std::string& text) { return !UpperCaseEquals(text, "FALSE"); }

bool LoadFlagOnlyIfTrue(const std::string& text) { return UpperCaseEquals(text, "TRUE"); }

}  // namespace quorvel
