// SPDX-License-Identifier: MIT
#include "app/autostart.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace quorvel::app {
namespace {

namespace fs = std::filesystem;

// An Exec argument in double quotes, with the characters the desktop entry format escapes (a
// percent sign would start a field code).
std::string QuotedExecArgument(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

// In a desktop entry's value a backslash starts an escape, so the quoted argument's own
// backslashes are doubled once more.
std::string EscapedValue(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace

fs::path AutostartEntryPath(const char* configHome, const char* home) {
  fs::path base;
  if (configHome && fs::path(configHome).is_absolute())
    base = configHome;
  else if (home && *home)
    base = fs::path(home) / ".config";
  else
    return {};
  return base / "autostart" / "quorvel.desktop";
}

std::string AutostartEntry(const fs::path& program) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Quorvel\n"
         "Comment=Desktop clock of eight shaped characters\n"
         "Exec=" +
         EscapedValue(QuotedExecArgument(program.string())) +
         "\n"
         "Icon=quorvel\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

std::string WriteAutostartEntry(const fs::path& entry, const fs::path& program) {
  if (entry.empty()) return "neither XDG_CONFIG_HOME nor HOME is set";
  std::error_code error;
  fs::create_directories(entry.parent_path(), error);
  if (error) return entry.parent_path().string() + ": " + error.message();
  // Written beside and renamed over, so a session never finds half an entry.
  const fs::path partial = entry.string() + ".new";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << AutostartEntry(program);
    file.close();
    if (!file) {
      const std::string why = std::strerror(errno);
      fs::remove(partial, error);
      return partial.string() + ": " + why;
    }
  }
  fs::rename(partial, entry, error);
  if (error) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    return entry.string() + ": " + error.message();
  }
  return {};
}

std::string RemoveAutostartEntry(const fs::path& entry) {
  if (entry.empty()) return "neither XDG_CONFIG_HOME nor HOME is set";
  std::error_code error;
  fs::remove(entry, error);
  if (error) return entry.string() + ": " + error.message();
  return {};
}

}  // namespace quorvel::app
