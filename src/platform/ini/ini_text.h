// SPDX-License-Identifier: MIT
// The text of an INI file as the profile functions see it: "[section]" lines, "key=value" lines
// and everything else (blank lines, "; " and "# " comments) kept as it stands. Section and key
// names compare without regard to ASCII letter case; blanks around names and values do not count.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::ini {

// The value of the first matching key inside a matching section, blanks trimmed and one pair of
// matching double or single quotes taken off; nothing when there is no such key.
std::optional<std::string> FindValue(std::string_view content, std::string_view section,
                                     std::string_view key);

// The content with the key set to the value: the first matching key's line rewritten in place,
// else a new line after the last key of the first matching section, else a new section at the
// end. Every other byte stays; new lines take the file's own line ending, or the one given
// where it has none yet.
std::string WithValue(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value, std::string_view lineEndingWhereNone = "\n");

// One line of the content as FindValue and WithValue see it, for code that goes through a whole
// file once rather than once per key.
struct IniLine {
  enum Kind { kSection, kKey, kOther } kind = kOther;
  std::string_view name;        // of the section or the key
  std::string_view value;       // of a key, as FindValue gives it
  std::size_t begin = 0;        // offset of the line's first byte
  std::size_t next = 0;         // offset of the line after it
  bool inSection = false;       // inside a section of the name asked for; its header too
  bool inFirstSection = false;  // inside the first of those
};

// Calls visit for every line of the content, in order.
void ForEachLine(std::string_view content, std::string_view section,
                 const std::function<void(const IniLine&)>& visit);

// Section and key names are the same without regard to letter case.
bool SameName(std::string_view a, std::string_view b);

}  // namespace quorvel::ini
