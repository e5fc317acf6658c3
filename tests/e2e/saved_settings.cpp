#include "saved_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <vector>

#include "ini_file.h"

namespace e2e {
namespace {

constexpr std::array<int, kCharacterCount> kDefaultSizes = {28, 20, 20, 16, 20, 20, 20, 28};
constexpr std::array<long, kCharacterCount> kDefaultColours = {255, 0, 16777215, 16777215, 16777215, 16777215, 0, 255};

std::string Flag(bool on) { return on ? "TRUE" : "FALSE"; }

// The file holds a single-precision number of twips, maybe with a fraction.
void ExpectTwips(const std::map<std::string, std::string>& values, const std::string& key, int pixels) {
  const auto found = values.find(key);
  if (found == values.end()) return;  // reported with the key list
  char* end = nullptr;
  const double twips = std::strtod(found->second.c_str(), &end);
  ASSERT_TRUE(end != found->second.c_str() && *end == '\0') << key << "=" << found->second << " is not a number";
  EXPECT_NEAR(twips, pixels * kTwipsPerPixel, kTwipsPerPixel)
      << key << "=" << found->second << " but the window last stood at " << pixels << " px";
}

void ExpectSavedEntries(const std::filesystem::path& file, const SavedClock& expected) {
  const std::optional<IniEntries> entries = ReadIniSection(file, "Setting");
  ASSERT_TRUE(entries) << "the clock left no " << file.filename() << " in its folder";

  // Key, expected text (empty: a position, checked as a number).
  std::vector<std::pair<std::string, std::string>> wanted = {
      {"XB", ""}, {"YB", ""}, {"ColorB", std::to_string(expected.background_colour)},
      {"DisplayB", Flag(expected.background_display)}};
  for (int i = 0; i < kCharacterCount; ++i) {
    const SavedCharacter& c = expected.characters[i];
    const std::string n = std::to_string(i);
    wanted.insert(wanted.end(), {{"X" + n, ""},
                                 {"Y" + n, ""},
                                 {"Name" + n, c.name},
                                 {"Size" + n, std::to_string(c.size)},
                                 {"Bold" + n, Flag(c.bold)},
                                 {"Italic" + n, Flag(c.italic)},
                                 {"Strikethrough" + n, Flag(c.strikethrough)},
                                 {"Underline" + n, Flag(c.underline)},
                                 {"Color" + n, std::to_string(c.colour)},
                                 {"Display" + n, Flag(c.display)}});
  }

  std::vector<std::string> wanted_keys, saved_keys;
  for (const auto& [key, value] : wanted) wanted_keys.push_back(key);
  for (const auto& [key, value] : *entries) saved_keys.push_back(key);
  EXPECT_EQ(saved_keys, wanted_keys) << "the keys of [Setting], in the file's order";

  const std::map<std::string, std::string> values(entries->begin(), entries->end());
  for (const auto& [key, value] : wanted) {
    if (value.empty()) continue;
    const auto found = values.find(key);
    if (found != values.end()) {
      EXPECT_EQ(found->second, value) << key;
    }
  }
  ExpectTwips(values, "XB", expected.background.x);
  ExpectTwips(values, "YB", expected.background.y);
  for (int i = 0; i < kCharacterCount; ++i) {
    ExpectTwips(values, "X" + std::to_string(i), expected.characters[i].position.x);
    ExpectTwips(values, "Y" + std::to_string(i), expected.characters[i].position.y);
  }
}


}  // namespace

SavedClock DefaultSave(const ClockWindows& last_seen) {
  SavedClock saved;
  for (int i = 0; i < kCharacterCount; ++i) {
    SavedCharacter& c = saved.characters[i];
    c.size = kDefaultSizes[i];
    c.colour = kDefaultColours[i];
    if (const TopLevel* w = last_seen.Character(i)) c.position = Point{w->geometry.x, w->geometry.y};
  }
  if (const TopLevel* b = last_seen.Background()) saved.background = Point{b->geometry.x, b->geometry.y};
  return saved;
}

void ExpectSaved(const std::filesystem::path& file, const SavedClock& expected) {
  const bool failed_before = ::testing::Test::HasFailure();
  ExpectSavedEntries(file, expected);
  if (!failed_before && ::testing::Test::HasFailure()) {
    std::ifstream in(file, std::ios::binary);
    std::cout << file.filename().string() << " as the clock saved it:\n" << in.rdbuf() << "\n";
  }
}

}  // namespace e2e
