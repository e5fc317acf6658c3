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
std::optional<IniEntries> ReadIniSection(const std::filesystem::path& file, const std::string& section);

}  // namespace e2e
