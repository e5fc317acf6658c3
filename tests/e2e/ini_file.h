// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

using IniEntries = std::vector<std::pair<std::string, std::string>>;

// The keys of one section in the order the file has them; nullopt when the file is missing.
// Throws when the file holds lines that are neither sections, keys nor blank.
std::optional<IniEntries> ReadIniSection(const std::filesystem::path& file,
                                         const std::string& section);

// A value as the clock reads it from a file that may hold anything: section and key names
// without regard to letter case, blanks around them and the value dropped, the first section
// and the first key of a name winning, every other line passed over. nullopt when not there.
std::optional<std::string> FirstValue(const std::string& text, const std::string& section,
                                      const std::string& key);

}  // namespace e2e
