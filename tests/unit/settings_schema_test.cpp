// The settings schema: the keys the exit writes, and what a saved window reads back as.
#include "core/settings_schema.h"

#include <gtest/gtest.h>

#include <map>

namespace quorvel {
namespace {

TEST(SettingsSchema, TheExitWritesTheSquaresFourKeysThenTenPerCharacter) {
  const std::vector<std::string> keys = AllSettingKeys();
  ASSERT_EQ(keys.size(), 84u);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 14),
            (std::vector<std::string>{"XB", "YB", "ColorB", "DisplayB", "X0", "Y0", "Name0",
                                      "Size0", "Bold0", "Italic0", "Strikethrough0", "Underline0",
                                      "Color0", "Display0"}));
  EXPECT_EQ(keys.back(), "Display7");
}

TEST(SettingsSchema, SavedValuesAreStoredAsTextThatLoadsBackTheSame) {
  CharacterSettings character;
  character.left = 1007.25f;
  character.top = -75;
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
  const std::map<std::string, std::string> file(stored.begin(), stored.end());
  const CharacterSettings loaded = LoadCharacterSettings(5, 14060, [&](const std::string& key) {
    const auto found = file.find(key);
    return found == file.end() ? std::string() : found->second;
  });
  EXPECT_EQ(loaded.left, character.left);
  EXPECT_EQ(loaded.top, character.top);
  EXPECT_EQ(loaded.style, character.style);
  EXPECT_EQ(loaded.shown, character.shown);

  const BackgroundSettings square{-1e30f, 0.5f, 0, false};
  const StoredValues squareStored = SaveBackgroundSettings(square);
  EXPECT_EQ(
      squareStored,
      (StoredValues{{"XB", "-1e+30"}, {"YB", "0.5"}, {"ColorB", "0"}, {"DisplayB", "FALSE"}}));
}

// A hand-edited colour beyond 0 ... 0xFFFFFF goes back into the file as it was written.
TEST(SettingsSchema, AnyThirtyTwoBitColourIsSavedBackAsTheSameText) {
  for (const char* text :
       {"16777216", "33619712", "-1", "-16777216", "2147483647", "-2147483648"}) {
    SCOPED_TRACE(text);
    const auto read = [&](const std::string& key) {
      return key == "Color3" || key == "ColorB" ? std::string(text) : std::string();
    };
    const StoredValues character = SaveCharacterSettings(3, LoadCharacterSettings(3, 14060, read));
    EXPECT_EQ(character.at(8), (std::pair<std::string, std::string>("Color3", text)));
    const StoredValues square = SaveBackgroundSettings(LoadBackgroundSettings(14060, read));
    EXPECT_EQ(square.at(2), (std::pair<std::string, std::string>("ColorB", text)));
  }
}

}  // namespace
}  // namespace quorvel
