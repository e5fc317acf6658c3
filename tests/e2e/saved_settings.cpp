// SPDX-License-Identifier: MIT
#include "saved_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "ini_file.h"

namespace e2e {
namespace {

// Works out what the clock should have saved and checks its ini file against that with GoogleTest
// expectations. Both checks walk the one key list from SavedKeyNames: ExpectSaved compares keys,
// order and values with a SavedClock, while ExpectReadableSave asks only that each value can be
// parsed. DefaultSave builds such a SavedClock from the two tables here and the window places last
// read. Texts must match exactly; positions are compared as numbers with some tolerance.
constexpr std::array<int, kCharacterCount> kDefaultSizes = {28, 20, 20, 16, 20, 20, 20, 28};
// Decimal 0x00BBGGRR: 255 is red, 0 black and 16777215 (0xFFFFFF) white.
constexpr std::array<long, kCharacterCount> kDefaultColours = {
    255, 0, 16777215, 16777215, 16777215, 16777215, 0, 255};

std::string Flag(bool on) { return on ? "TRUE" : "FALSE"; }

// The file holds a single-precision number of twips, maybe with a fraction.
void ExpectTwips(const std::map<std::string, std::string>& values, const std::string& key,
                 int pixels) {
  const auto found = values.find(key);
  if (found == values.end()) return;  // reported with the key list
  char* end = nullptr;
  const double twips = std::strtod(found->second.c_str(), &end);
  // strtod leaves `end` at the start when it read no number and before the terminator when other
  // text follows, so an empty value and "12px" both fail.
  ASSERT_TRUE(end != found->second.c_str() && *end == '\0')
      << key << "=" << found->second << " is not a number";
  // One pixel of slack either way: at 15 twips to the pixel, a window at 100 px accepts 1485 to
  // 1515.
  EXPECT_NEAR(twips, pixels * kTwipsPerPixel, kTwipsPerPixel)
      << key << "=" << found->second << " but the window last stood at " << pixels << " px";
}

void ExpectSavedEntries(const std::filesystem::path& file, const SavedClock& expected,
                        KeyOrder order) {
  const std::optional<IniEntries> entries = ReadIniSection(file, "Setting");
  // A failed ASSERT leaves only this function; ExpectSaved still goes on to its own failure check.
  ASSERT_TRUE(entries) << "the clock left no " << file.filename() << " in its folder";

  // Key, expected text (empty: a position, checked as a number).
  std::vector<std::pair<std::string, std::string>> wanted;
  const std::vector<std::string> keys = SavedKeyNames();
  for (size_t k = 0; k < keys.size(); ++k) {
    const std::string& key = keys[k];
    std::string text;
    // The first four keys belong to the background, then come ten for each character. Key 27 is
    // Size2: (27 - 4) / 10 gives character 2.
    if (k < 4) {
      text = k == 2   ? std::to_string(expected.background_colour)
             : k == 3 ? Flag(expected.background_display)
                      : "";
    } else {
      const SavedCharacter& c = expected.characters[(k - 4) / 10];
      // Cuts off the character's number, which works only while that number is a single digit.
      const std::string field = key.substr(0, key.size() - 1);
      text = field == "Name"            ? c.name
             : field == "Size"          ? std::to_string(c.size)
             : field == "Bold"          ? Flag(c.bold)
             : field == "Italic"        ? Flag(c.italic)
             : field == "Strikethrough" ? Flag(c.strikethrough)
             : field == "Underline"     ? Flag(c.underline)
             : field == "Color"         ? std::to_string(c.colour)
             : field == "Display"       ? Flag(c.display)
                                        : "";
    }
    wanted.emplace_back(key, text);
  }

  std::vector<std::string> wanted_keys, saved_keys;
  for (const auto& [key, value] : wanted) wanted_keys.push_back(key);
  for (const auto& [key, value] : *entries) saved_keys.push_back(key);
  // Sorting drops the order but keeps repeats, so a key saved twice still fails the comparison.
  if (order == KeyOrder::kAny) {
    std::sort(wanted_keys.begin(), wanted_keys.end());
    std::sort(saved_keys.begin(), saved_keys.end());
  }
  EXPECT_EQ(saved_keys, wanted_keys)
      << "the keys of [Setting]" << (order == KeyOrder::kAny ? "" : ", in the file's order");

  // A map keeps the first of several equal keys, so that is the value checked below. A missing key
  // is skipped there, as the key comparison has already reported it.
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

bool IsNumber(const std::string& text, bool whole) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The empty test is needed because strtod on "" also stops at the terminator. Infinity and NaN
  // are refused; "12.0" still counts as whole.
  return !text.empty() && *end == '\0' && std::isfinite(value) &&
         (!whole || value == std::floor(value));
}

}  // namespace

// The order matters: ExpectSavedEntries tells the background's keys from a character's by their
// index here, and compares the file's order with it.
std::vector<std::string> SavedKeyNames() {
  std::vector<std::string> keys = {"XB", "YB", "ColorB", "DisplayB"};
  for (int i = 0; i < kCharacterCount; ++i) {
    for (const char* field : {"X", "Y", "Name", "Size", "Bold", "Italic", "Strikethrough",
                              "Underline", "Color", "Display"}) {
      keys.push_back(field + std::to_string(i));
    }
  }
  return keys;
}

void ExpectReadableSave(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << "the clock left no readable " << file.filename() << " in its folder";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  int readable = 0;
  for (const std::string& key : SavedKeyNames()) {
    const std::optional<std::string> value = FirstValue(text, "Setting", key);
    const std::string field = key.substr(0, key.size() - 1);
    // Stays true only if the key is present and its value passes the test for its field; a name
    // needs only to be present.
    bool usable = value.has_value();
    if (usable && (field == "X" || field == "Y")) usable = IsNumber(*value, false);
    if (usable && (field == "Size" || field == "Color")) usable = IsNumber(*value, true);
    if (usable && (field == "Bold" || field == "Italic" || field == "Strikethrough" ||
                   field == "Underline" || field == "Display")) {
      usable = *value == "TRUE" || *value == "FALSE";
    }
    EXPECT_TRUE(usable) << key
                        << (value ? " reads \"" + value->substr(0, 80) + "\""
                                  : std::string(" is missing"));
    readable += usable ? 1 : 0;
  }
  // 4 background keys and 8 characters with 10 keys each make 84.
  EXPECT_EQ(readable, 84) << "keys the clock can read back from the file it saved";
}

SavedClock DefaultSave(const ClockWindows& last_seen) {
  SavedClock saved;
  for (int i = 0; i < kCharacterCount; ++i) {
    SavedCharacter& c = saved.characters[i];
    c.size = kDefaultSizes[i];
    c.colour = kDefaultColours[i];
    // A window that was not found leaves its position as SavedClock set it up.
    if (const TopLevel* w = last_seen.Character(i))
      c.position = Point{w->geometry.x, w->geometry.y};
  }
  if (const TopLevel* b = last_seen.Background())
    saved.background = Point{b->geometry.x, b->geometry.y};
  return saved;
}

void ExpectSaved(const std::filesystem::path& file, const SavedClock& expected, KeyOrder order) {
  // HasFailure covers the whole test so far, so the file is printed only when this check brought
  // the first failure.
  const bool failed_before = ::testing::Test::HasFailure();
  ExpectSavedEntries(file, expected, order);
  if (!failed_before && ::testing::Test::HasFailure()) {
    std::ifstream in(file, std::ios::binary);
    std::cout << file.filename().string() << " as the clock saved it:\n" << in.rdbuf() << "\n";
  }
}

}  // namespace e2e
