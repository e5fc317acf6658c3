#include "ini_file.h"

#include <fstream>
#include <stdexcept>

namespace e2e {

std::optional<IniEntries> ReadIniSection(const std::filesystem::path& file, const std::string& section) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  IniEntries entries;
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      current = line.substr(1, line.size() - 2);
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error(file.string() + " has a line that is no key: " + line);
    if (current == section) entries.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  return entries;
}

}  // namespace e2e
