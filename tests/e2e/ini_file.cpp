// SPDX-License-Identifier: MIT
#include "ini_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {

// Names are compared exactly here, unlike in FirstValue; repeated sections are merged and
// duplicate keys kept, in file order.
std::optional<IniEntries> ReadIniSection(const std::filesystem::path& file,
                                         const std::string& section) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  IniEntries entries;
  std::string line, current;
  while (std::getline(in, line)) {
    // Binary mode can leave the CR of a CRLF ending, which getline does not strip.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // A lone "[" fails this test, so size() - 2 cannot wrap around.
    if (line.front() == '[' && line.back() == ']') {
      current = line.substr(1, line.size() - 2);
      continue;
    }
    const auto eq = line.find('=');
    // This applies in other sections too, not just the one asked for.
    if (eq == std::string::npos)
      throw std::runtime_error(file.string() + " has a line that is no key: " + line);
    // The first '=' splits the line: "A=b=c" gives "A" and "b=c", blanks kept.
    if (current == section) entries.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  return entries;
}

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  // Passing npos to substr would throw.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  // Sizes go first, because std::equal reads b for the whole length of a.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           // tolower is undefined for negative values other than EOF, hence unsigned char.
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

std::optional<std::string> FirstValue(const std::string& text, const std::string& section,
                                      const std::string& key) {
  std::istringstream in(text);
  std::string line;
  bool seen_section = false, inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = Trimmed(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      const auto close = trimmed.find(']');
      const bool match =
          close != std::string::npos && SameName(Trimmed(trimmed.substr(1, close - 1)), section);
      // Any other header, even one without ']', ends the search.
      if (inside && !match) return std::nullopt;
      if (match && seen_section)
        return std::nullopt;  // a later section of the same name is not read
      inside = match;
      seen_section = seen_section || match;
      continue;
    }
    if (!inside) continue;
    const auto eq = trimmed.find('=');
    // "X0=" yields an empty string, not nullopt.
    if (eq != std::string::npos && SameName(Trimmed(trimmed.substr(0, eq)), key))
      return Trimmed(trimmed.substr(eq + 1));
  }
  return std::nullopt;
}

}  // namespace e2e
