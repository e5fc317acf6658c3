// SPDX-License-Identifier: MIT
#include "core/settings_schema.h"

#include <optional>

#include "core/conversions.h"

namespace quorvel {
namespace {

// Compared with the leading number of the stored text, so 8 itself is accepted and 7 is not.
constexpr double kSmallestStoredSize = 8;

// A window's values, each as the type its key stores; both windows' keys read and write
// through it.
struct Values {
  float left = 0, top = 0;
  CharacterStyle style;
  bool shown = true;
};

// Empty text gives no value instead of 0, so the caller can tell a missing place from one stored
// as 0.
std::optional<float> StoredPlace(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return TextToSingle(text);
}

// The text has two hurdles: its leading number must reach the smallest size, and TextToInt32 must
// then yield a value. Failing either gives the fallback, so "7" loads as the default and "12" as
// 12.
std::int32_t LoadFontSize(const std::string& text, std::int32_t fallback) {
  if (LeadingNumber(text) < kSmallestStoredSize) return fallback;
  return TextToInt32(text).value_or(fallback);
}

bool LoadFlag(LoadRule rule, const std::string& text) {
  // The two rules differ in what they make of text they do not recognise. Empty text or "yes" is
  // true under the first, as it is not "FALSE", and false under the second, as it is not "TRUE".
  return rule == LoadRule::kFlagUnlessFalse ? !UpperCaseEquals(text, "FALSE")
                                            : UpperCaseEquals(text, "TRUE");
}

// A template so that one switch serves both directions: Load passes a mutable Values and assigns
// through the reference, TextOf passes a const one and reads. Any field that is not one of the
// four style flags ends up at `shown`, so callers must pass flag fields only.
template <typename V>
auto& FlagOf(V& values, SettingField field) {
  switch (field) {
    case SettingField::kBold: return values.style.bold;
    case SettingField::kItalic: return values.style.italic;
    case SettingField::kStrikeout: return values.style.strikeout;
    case SettingField::kUnderline: return values.style.underline;
    default: return values.shown;
  }
}

// Applies every key's rule to its stored text; `defaults` hold what each falls back to.
template <std::size_t N>
Values Load(const std::array<SettingKey, N>& keys, const Values& defaults,
            const std::function<std::string(const SettingKey&)>& read) {
  // Starting from the defaults means a field that no key in the array names keeps its default, as
  // the square's face and size do.
  Values values = defaults;
  // The two halves of a pair arrive in separate turns of the loop, so they wait here until both
  // are known.
  std::optional<float> pairX, pairY;
  for (const SettingKey& key : keys) {
    const std::string text = read(key);
    switch (key.rule) {
      case LoadRule::kPlace:
        (key.field == SettingField::kLeft ? values.left : values.top) = StoredPlace(text).value_or(
            key.field == SettingField::kLeft ? defaults.left : defaults.top);
        break;
      case LoadRule::kPlacePair:
        (key.field == SettingField::kLeft ? pairX : pairY) = StoredPlace(text);
        break;
      case LoadRule::kFace:
        // Empty text leaves the default face that `values` started with.
        if (!text.empty()) values.style.face = text;
        break;
      case LoadRule::kFontSize: values.style.size = LoadFontSize(text, defaults.style.size); break;
      case LoadRule::kColour:
        values.style.colour = TextToInt32(text).value_or(defaults.style.colour);
        break;
      case LoadRule::kFlagUnlessFalse:
      case LoadRule::kFlagOnlyIfTrue: FlagOf(values, key.field) = LoadFlag(key.rule, text); break;
    }
  }
  // Half a pair is dropped: with "1200" stored for X and nothing for Y, the character stands at
  // its default left and top, not at a mix of the two.
  if (pairX && pairY) {
    values.left = *pairX;
    values.top = *pairY;
  }
  return values;
}

std::string TextOf(const Values& values, SettingField field) {
  switch (field) {
    case SettingField::kLeft: return SingleToText(values.left);
    case SettingField::kTop: return SingleToText(values.top);
    case SettingField::kFace: return values.style.face;
    case SettingField::kSize: return Int32ToText(values.style.size);
    case SettingField::kColour: return Int32ToText(values.style.colour);
    // Place, face, size and colour are handled above, so what is left is a flag, as FlagOf
    // requires.
    default: return BoolToText(FlagOf(values, field));
  }
}

Values FromCharacter(const CharacterSettings& s) { return {s.left, s.top, s.style, s.shown}; }

// The square has no text style. Its colour travels in `style.colour` so that Load and TextOf can
// treat both windows alike; the rest of the style stays unused because kBackgroundKeys names none
// of it.
Values FromBackground(const BackgroundSettings& s) {
  Values values{s.left, s.top, {}, s.shown};
  values.style.colour = s.colour;
  return values;
}

}  // namespace

// The order here is the order of saving and of AllSettingKeys. X and Y must both keep the pair
// rule, since Load applies a pair only when both halves were read. Bold follows a different rule
// from the other style flags, so a missing Bold loads as true and a missing Italic as false.
const std::array<SettingKey, 10> kCharacterKeys = {{
    {"X", SettingField::kLeft, LoadRule::kPlacePair},
    {"Y", SettingField::kTop, LoadRule::kPlacePair},
    {"Name", SettingField::kFace, LoadRule::kFace},
    {"Size", SettingField::kSize, LoadRule::kFontSize},
    {"Bold", SettingField::kBold, LoadRule::kFlagUnlessFalse},
    {"Italic", SettingField::kItalic, LoadRule::kFlagOnlyIfTrue},
    {"Strikethrough", SettingField::kStrikeout, LoadRule::kFlagOnlyIfTrue},
    {"Underline", SettingField::kUnderline, LoadRule::kFlagOnlyIfTrue},
    {"Color", SettingField::kColour, LoadRule::kColour},
    {"Display", SettingField::kShown, LoadRule::kFlagUnlessFalse},
}};

// Unlike a character's, the square's X and Y fall back one by one: a usable X is kept even when Y
// is missing.
const std::array<SettingKey, 4> kBackgroundKeys = {{
    {"X", SettingField::kLeft, LoadRule::kPlace},
    {"Y", SettingField::kTop, LoadRule::kPlace},
    {"Color", SettingField::kColour, LoadRule::kColour},
    {"Display", SettingField::kShown, LoadRule::kFlagUnlessFalse},
}};

std::string SettingsFilePath(const std::string& folder, char separator) {
  // The emptiness test has to come first, as back() must not be called on an empty string. An
  // empty folder still gets the separator, so with '/' it gives "/Quorvel.ini".
  if (!folder.empty() && folder.back() == separator) return folder + kSettingsFileName;
  return folder + separator + kSettingsFileName;
}

std::string CharacterKeyName(const SettingKey& key, int position) {
  return key.base + std::to_string(position);
}

std::string BackgroundKeyName(const SettingKey& key) { return std::string(key.base) + "B"; }

// The names come from the same two arrays that loading and saving walk, so a key added there
// appears here without further change.
std::vector<std::string> AllSettingKeys() {
  std::vector<std::string> names;
  for (const SettingKey& key : kBackgroundKeys) names.push_back(BackgroundKeyName(key));
  for (int i = 0; i < kCharacterCount; ++i) {
    for (const SettingKey& key : kCharacterKeys) names.push_back(CharacterKeyName(key, i));
  }
  return names;
}

CharacterSettings DefaultCharacterSettings(int position, std::int32_t origin) {
  // The position is used as an index without a range check, so the caller must pass one that has a
  // row.
  const LayoutRow& row = kDefaultCharacters[static_cast<std::size_t>(position)];
  // Only the horizontal place depends on the origin; `y` is taken from the row as it is.
  return {static_cast<float>(origin) + row.xOffset, row.y, DefaultStyle(position), true};
}

BackgroundSettings DefaultBackgroundSettings(std::int32_t origin) {
  return {static_cast<float>(origin) + kDefaultBackground.xOffset, kDefaultBackground.y,
          kDefaultBackground.colour, true};
}

CharacterSettings LoadCharacterSettings(int position, std::int32_t origin, const StoredText& read) {
  // The defaults are worked out first and handed to Load as the fallback for each key. The lambda
  // completes the base name with the position, so Load needs no knowledge of whose keys it reads.
  const Values values =
      Load(kCharacterKeys, FromCharacter(DefaultCharacterSettings(position, origin)),
           [&](const SettingKey& key) { return read(CharacterKeyName(key, position)); });
  return {values.left, values.top, values.style, values.shown};
}

BackgroundSettings LoadBackgroundSettings(std::int32_t origin, const StoredText& read) {
  const Values values = Load(kBackgroundKeys, FromBackground(DefaultBackgroundSettings(origin)),
                             [&](const SettingKey& key) { return read(BackgroundKeyName(key)); });
  return {values.left, values.top, values.style.colour, values.shown};
}

StoredValues SaveCharacterSettings(int position, const CharacterSettings& settings) {
  StoredValues stored;
  const Values values = FromCharacter(settings);
  // Walking the table that loading uses keeps names and fields matched in both directions.
  for (const SettingKey& key : kCharacterKeys)
    stored.emplace_back(CharacterKeyName(key, position), TextOf(values, key.field));
  return stored;
}

StoredValues SaveBackgroundSettings(const BackgroundSettings& settings) {
  StoredValues stored;
  const Values values = FromBackground(settings);
  for (const SettingKey& key : kBackgroundKeys)
    stored.emplace_back(BackgroundKeyName(key), TextOf(values, key.field));
  return stored;
}

}  // namespace quorvel
