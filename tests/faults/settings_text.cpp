// SPDX-License-Identifier: MIT
#include "settings_text.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "ini_file.h"

namespace faults {
namespace {

// Supplies the settings text the fault tests start from and checks the file a clock saved. Both
// sides build on the same key table: OldSettings pairs each key with a value, while SettingsFault
// compares the sorted key names read from a file with the full expected set.
constexpr int kCharacters = 8;
// The order matters: OldSettings matches these by index with its values array, so a key added or
// moved here needs the same change there and in that loop's bound of 10.
constexpr const char* kCharacterKeys[] = {
    "X", "Y", "Name", "Size", "Bold", "Italic", "Strikethrough", "Underline", "Color", "Display"};

// Four names for the square and ten for each of eight characters: 4 + 10 * 8 = 84.
std::vector<std::string> SortedKeyNames() {
  std::vector<std::string> names = {"XB", "YB", "ColorB", "DisplayB"};
  for (int i = 0; i < kCharacters; ++i) {
    for (const char* key : kCharacterKeys) names.push_back(key + std::to_string(i));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string OldSettings() {
  std::string text = "[Setting]\r\nXB=3000\r\nYB=1500\r\nColorB=8421504\r\nDisplayB=true\r\n";
  for (int i = 0; i < kCharacters; ++i) {
    const std::string d = std::to_string(i);
    // For i = 1 this gives X1=2700, Y1=1350, Size1=18, Bold1=true, Italic1=false and
    // Color1=2113632, which is 0x204060.
    const std::string values[] = {std::to_string(2400 + 300 * i),
                                  std::to_string(1200 + 150 * (i % 3)),
                                  "Times New Roman",
                                  std::to_string(16 + 2 * i),
                                  i % 2 ? "true" : "false",
                                  i % 3 ? "false" : "true",
                                  "false",
                                  "false",
                                  std::to_string(0x102030 * (i + 1)),
                                  "true"};
    for (int k = 0; k < 10; ++k)
      text += std::string(kCharacterKeys[k]) + d + "=" + values[k] + "\r\n";
  }
  return text;
}

std::optional<std::string> SettingsFault(const std::filesystem::path& file) {
  try {
    const std::optional<e2e::IniEntries> entries = e2e::ReadIniSection(file, "Setting");
    if (!entries) return "there is no file";
    std::vector<std::string> names;
    for (const auto& [name, value] : *entries) names.push_back(name);
    std::sort(names.begin(), names.end());
    // Only names are compared, after sorting, so neither the order of keys in the file nor their
    // values can cause a fault.
    if (names != SortedKeyNames())
      return "[Setting] holds " + std::to_string(names.size()) + " keys, not the clock's 84";
  } catch (const std::exception& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace faults
