// The text of an INI file as the profile functions see it: "[section]" lines, "key=value" lines
// and everything else (blank lines, "; " and "# " comments) kept as it stands. Section and key
// names compare without regard to ASCII letter case; blanks around names and values do not count.
#pragma once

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

}  // namespace quorvel::ini
