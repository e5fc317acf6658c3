// SPDX-License-Identifier: MIT
// The settings schema: the keys the exit writes, and what a saved window reads back as.
#include "core/settings_schema.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>

namespace quorvel {
namespace {

// A root folder already ends in its separator and gets no second one; other folders get one added.
TEST(SettingsFilePath, OneSeparatorBetweenFolderAndName) {
  EXPECT_EQ(SettingsFilePath("C:\\", '\\'), "C:\\Quorvel.ini");
  EXPECT_EQ(SettingsFilePath("C:\\Tools\\Clock", '\\'), "C:\\Tools\\Clock\\Quorvel.ini");
  EXPECT_EQ(SettingsFilePath("/opt/quorvel", '/'), "/opt/quorvel/Quorvel.ini");
  EXPECT_EQ(SettingsFilePath("/", '/'), "/Quorvel.ini");
}

// 4 + 8 x 10 = 84 keys, and the first 14 cover the square and the whole of character 0. The order
// matters as well as the set: a test below picks the colours out of the saved values by index.
TEST(SettingsSchema, TheExitWritesTheSquaresFourKeysThenTenPerCharacter) {
  const std::vector<std::string> keys = AllSettingKeys();
  ASSERT_EQ(keys.size(), 84u);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 14),
            (std::vector<std::string>{"XB", "YB", "ColorB", "DisplayB", "X0", "Y0", "Name0",
                                      "Size0", "Bold0", "Italic0", "Strikethrough0", "Underline0",
                                      "Color0", "Display0"}));
  EXPECT_EQ(keys.back(), "Display7");
}

// The stored texts a load reads; every other key is missing.
StoredText FileOf(const std::map<std::string, std::string>& keys) {
  // The map is captured by copy, so the returned reader stays valid after a temporary passed to
  // FileOf is gone. A missing key reads as empty text, which the loaders answer with the default.
  return [keys](const std::string& key) {
    const auto found = keys.find(key);
    return found == keys.end() ? std::string() : found->second;
  };
}

TEST(SettingsSchema, SavedValuesAreStoredAsTextThatLoadsBackTheSame) {
  CharacterSettings character;
  character.left = 1007.25f;
  character.top = -75;
  // The colour is saved in decimal: 0x0A0B0C is 10 x 65536 + 11 x 256 + 12 = 658188.
  character.style = {"ＭＳ ゴシック", 33, false, true, true, false, 0x0A0B0C};
  character.shown = false;
  const StoredValues stored = SaveCharacterSettings(5, character);
  EXPECT_EQ(stored, (StoredValues{{"X5", "1007.25"},
                                  {"Y5", "-75"},
                                  {"Name5", "ＭＳ ゴシック"},
                                  {"Size5", "33"},
                                  {"Bold5", "FALSE"},
                                  {"Italic5", "TRUE"},
                                  {"Strikethrough5", "TRUE"},
                                  {"Underline5", "FALSE"},
                                  {"Color5", "658188"},
                                  {"Display5", "FALSE"}}));
  // All ten keys are in this file, so the comparisons below test the stored texts and not the
  // defaults.
  const std::map<std::string, std::string> file(stored.begin(), stored.end());
  const CharacterSettings loaded = LoadCharacterSettings(5, 14060, FileOf(file));
  EXPECT_EQ(loaded.left, character.left);
  EXPECT_EQ(loaded.top, character.top);
  EXPECT_EQ(loaded.style, character.style);
  EXPECT_EQ(loaded.shown, character.shown);

  // A very large position is saved with an exponent, and the loader's number format has to allow
  // for such text in the file.
  const BackgroundSettings square{-1e30f, 0.5f, 0, false};
  const StoredValues squareStored = SaveBackgroundSettings(square);
  EXPECT_EQ(
      squareStored,
      (StoredValues{{"XB", "-1e+30"}, {"YB", "0.5"}, {"ColorB", "0"}, {"DisplayB", "FALSE"}}));
}

// Each value unlike the default it would fall back to, so that a rule that ignored the stored
// text would show; the range ends of each number among them.
TEST(SettingsSchema, EachKeyLoadsAStoredValueUnlikeItsDefault) {
  // Each row pairs stored text with the edit it should make to the defaults. An edit that does
  // nothing means the text is refused and the default stays: size 7.99 lies below the smallest
  // accepted size, 8, and is not rounded up to it, and colour 2147483648 is one past the largest
  // 32-bit value.
  struct Case {
    std::map<std::string, std::string> stored;
    std::function<void(CharacterSettings&)> change;  // to the defaults of character 0
  } cases[] = {
      {{{"X0", "-1.5"}, {"Y0", "2.25"}},
       [](CharacterSettings& s) {
         s.left = -1.5f;
         s.top = 2.25f;
       }},
      {{{"Name0", "Arial"}}, [](CharacterSettings& s) { s.style.face = "Arial"; }},
      {{{"Size0", "8"}}, [](CharacterSettings& s) { s.style.size = 8; }},
      {{{"Size0", "7.99"}}, [](CharacterSettings&) {}},
      {{{"Bold0", "fAlSe"}}, [](CharacterSettings& s) { s.style.bold = false; }},
      {{{"Italic0", "tRuE"}}, [](CharacterSettings& s) { s.style.italic = true; }},
      {{{"Strikethrough0", "TRUE"}}, [](CharacterSettings& s) { s.style.strikeout = true; }},
      {{{"Underline0", "true"}}, [](CharacterSettings& s) { s.style.underline = true; }},
      {{{"Color0", "16777215"}}, [](CharacterSettings& s) { s.style.colour = 0xFFFFFF; }},
      {{{"Color0", "0"}}, [](CharacterSettings& s) { s.style.colour = 0; }},
      {{{"Color0", "16777216"}}, [](CharacterSettings& s) { s.style.colour = 16777216; }},
      {{{"Color0", "-2147483648"}}, [](CharacterSettings& s) { s.style.colour = INT32_MIN; }},
      {{{"Color0", "2147483648"}}, [](CharacterSettings&) {}},
      {{{"Display0", "false"}}, [](CharacterSettings& s) { s.shown = false; }},
  };
  // If the default became one of the stored colours, that row would pass even with the stored text
  // ignored, so the test stops here first.
  ASSERT_EQ(DefaultCharacterSettings(0, 14060).style.colour, 255) << "unlike every colour stored";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.begin()->first + "=" + c.stored.begin()->second);
    // Starting from the full defaults and comparing all fields also catches a key that is loaded
    // into the wrong field or disturbs a neighbour.
    CharacterSettings expected = DefaultCharacterSettings(0, 14060);
    c.change(expected);
    const CharacterSettings loaded = LoadCharacterSettings(0, 14060, FileOf(c.stored));
    EXPECT_EQ(loaded.left, expected.left);
    EXPECT_EQ(loaded.top, expected.top);
    EXPECT_EQ(loaded.style, expected.style);
    EXPECT_EQ(loaded.shown, expected.shown);
  }
}

// The same scheme as for a character, with one key in each row. The refused row is ColorB
// -2147483649, one below the smallest 32-bit value; the square then keeps its default colour,
// while -1 and 2147483647 are taken as they are.
TEST(SettingsSchema, EachKeyOfTheSquareLoadsOnItsOwn) {
  struct Case {
    std::map<std::string, std::string> stored;
    std::function<void(BackgroundSettings&)> change;  // to the square's defaults
  } cases[] = {
      {{{"XB", "-7.5"}}, [](BackgroundSettings& s) { s.left = -7.5f; }},
      {{{"YB", "0.25"}}, [](BackgroundSettings& s) { s.top = 0.25f; }},
      {{{"ColorB", "16777215"}}, [](BackgroundSettings& s) { s.colour = 0xFFFFFF; }},
      {{{"ColorB", "0"}}, [](BackgroundSettings& s) { s.colour = 0; }},
      {{{"ColorB", "-1"}}, [](BackgroundSettings& s) { s.colour = -1; }},
      {{{"ColorB", "2147483647"}}, [](BackgroundSettings& s) { s.colour = INT32_MAX; }},
      {{{"ColorB", "-2147483649"}}, [](BackgroundSettings&) {}},
      {{{"DisplayB", "FALSE"}}, [](BackgroundSettings& s) { s.shown = false; }},
  };
  // Guards the colour rows in the same way: 8421504 appears in none of them.
  ASSERT_EQ(DefaultBackgroundSettings(14060).colour, 8421504) << "unlike every colour stored";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.begin()->first + "=" + c.stored.begin()->second);
    BackgroundSettings expected = DefaultBackgroundSettings(14060);
    c.change(expected);
    const BackgroundSettings loaded = LoadBackgroundSettings(14060, FileOf(c.stored));
    EXPECT_EQ(loaded.left, expected.left);
    EXPECT_EQ(loaded.top, expected.top);
    EXPECT_EQ(loaded.colour, expected.colour);
    EXPECT_EQ(loaded.shown, expected.shown);
  }
}

// A hand-edited colour beyond 0 ... 0xFFFFFF goes back into the file as it was written.
TEST(SettingsSchema, AnyThirtyTwoBitColourIsSavedBackAsTheSameText) {
  // Values just outside 0 to 0xFFFFFF, such as 16777216 and -1, and both ends of the 32-bit range.
  // Clamping or masking a colour on load or save would change the text.
  for (const char* text :
       {"16777216", "33619712", "-1", "-16777216", "2147483647", "-2147483648"}) {
    SCOPED_TRACE(text);
    // Answers for both colour keys with the text under test and with nothing for the rest, so one
    // reader serves the character and the square. It refers to the loop's text and must not
    // outlive the round.
    const auto read = [&](const std::string& key) {
      return key == "Color3" || key == "ColorB" ? std::string(text) : std::string();
    };
    const StoredValues character = SaveCharacterSettings(3, LoadCharacterSettings(3, 14060, read));
    // Index 8 is the colour's place among a character's ten keys, after X, Y, Name, Size and the
    // four style flags. Reordering the schema means changing this index and the square's index 2
    // below.
    EXPECT_EQ(character.at(8), (std::pair<std::string, std::string>("Color3", text)));
    const StoredValues square = SaveBackgroundSettings(LoadBackgroundSettings(14060, read));
    EXPECT_EQ(square.at(2), (std::pair<std::string, std::string>("ColorB", text)));
  }
}

}  // namespace
}  // namespace quorvel
