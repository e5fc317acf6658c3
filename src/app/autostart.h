// SPDX-License-Identifier: MIT
// The desktop session's autostart entry for the clock (freedesktop autostart).
#pragma once

#include <filesystem>
#include <string>

namespace quorvel::app {

// $XDG_CONFIG_HOME/autostart/quorvel.desktop, with ~/.config when XDG_CONFIG_HOME is unset or
// not absolute; empty when neither is known.
std::filesystem::path AutostartEntryPath(const char* configHome, const char* home);

// The entry that starts `program` (an absolute path) with the session.
std::string AutostartEntry(const std::filesystem::path& program);

// Each returns an error text, empty on success. Removing an entry that is not there succeeds.
std::string WriteAutostartEntry(const std::filesystem::path& entry,
                                const std::filesystem::path& program);
std::string RemoveAutostartEntry(const std::filesystem::path& entry);

}  // namespace quorvel::app
