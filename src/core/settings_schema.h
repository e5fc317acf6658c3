// SPDX-License-Identifier: MIT
// The settings file's keys: each character's ten and the background square's four, with their
// types, defaults and load rules, in the order the exit writes them. Section "Setting" of
// "Quorvel.ini"; a character's keys are a base name and its position digit (X0, Name3), the
// square's carry a B (XB, ColorB).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/character_style.h"
#include "core/colour.h"
#include "core/default_layout.h"

namespace quorvel {

constexpr const char* kSettingsFileName = "Quorvel.ini";
constexpr const char* kSettingsSection = "Setting";

// The folder followed by the file name, with one separator between them: none is added when
// the folder already ends in one (the root of a drive).
std::string SettingsFilePath(const std::string& folder, char separator);

// What a window keeps in the file.
struct CharacterSettings {
  float left = 0;  // twips
  float top = 0;
  CharacterStyle style;
  bool shown = true;
};

struct BackgroundSettings {
  float left = 0;  // twips
  float top = 0;
  Colour colour = 0;
  bool shown = true;
};

// How stored text becomes a value. Empty text stands for a missing file, section or key alike;
// text that cannot be used as the number a field needs (not a number, or beyond the field's
// range) counts as empty and takes the default.
enum class LoadRule {
  kPlace,            // a decimal number of twips
  kPlacePair,        // X and Y of a character: both stored texts, or both take the default
  kFace,             // any text but the empty one
  kFontSize,         // the default when the leading number is below 8, else a whole number
  kColour,           // any 32-bit whole number, kept as it is
  kFlagUnlessFalse,  // false only for "FALSE", in any letter case
  kFlagOnlyIfTrue,   // true only for "TRUE", in any letter case
};

// The value of a window that a key stores, and so its type.
enum class SettingField {
  kLeft,  // twips, a single-precision number
  kTop,   // twips
  kFace,  // text
  kSize,  // points, a 32-bit whole number
  kBold,  // "TRUE" or "FALSE"
  kItalic,
  kStrikeout,
  kUnderline,
  kColour,  // 0x00BBGGRR as a decimal whole number, any 32-bit one
  kShown,   // "TRUE" or "FALSE"
};

struct SettingKey {
  const char* base;
  SettingField field;
  LoadRule rule;
};

// Defaults: a character's come from its row of the default layout (DefaultCharacterSettings),
// the square's from its own; the face is "Times New Roman", bold and shown are TRUE, the other
// flags FALSE.
extern const std::array<SettingKey, 10> kCharacterKeys;
extern const std::array<SettingKey, 4> kBackgroundKeys;

std::string CharacterKeyName(const SettingKey& key, int position);
std::string BackgroundKeyName(const SettingKey& key);

// Every key the exit writes, in its order: the square's four, then each character's ten.
std::vector<std::string> AllSettingKeys();

// What a start without a settings file gives; `origin` is the layout origin in twips.
CharacterSettings DefaultCharacterSettings(int position, std::int32_t origin);
BackgroundSettings DefaultBackgroundSettings(std::int32_t origin);

// The stored text of a key (empty when there is none).
using StoredText = std::function<std::string(const std::string& key)>;

CharacterSettings LoadCharacterSettings(int position, std::int32_t origin, const StoredText& read);
BackgroundSettings LoadBackgroundSettings(std::int32_t origin, const StoredText& read);

// Key names with the text each value is stored as, in the keys' order.
using StoredValues = std::vector<std::pair<std::string, std::string>>;
StoredValues SaveCharacterSettings(int position, const CharacterSettings& settings);
StoredValues SaveBackgroundSettings(const BackgroundSettings& settings);

}  // namespace quorvel
