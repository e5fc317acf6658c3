// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace faults {

// A whole settings file as an earlier version might have left it: all 84 keys, CRLF line
// endings, the flags in lower case. The clock reads it as it stands and writes every flag back
// in upper case, so the file it saves differs from this one from the fourth key to the last:
// any part of a save that reached the disk on its own would show.
std::string OldSettings();

// What is wrong with the file as a settings file the clock wrote: not readable as INI, or not
// exactly the 84 keys of section [Setting]. Nothing when it is whole.
std::optional<std::string> SettingsFault(const std::filesystem::path& file);

}  // namespace faults
