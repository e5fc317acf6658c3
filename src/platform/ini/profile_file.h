// The profile functions on a settings file of our own format (see ini_text.h), UTF-8 text.
// Every call reads the file afresh, so a change made by hand while the clock runs is seen.
#pragma once

#include <cstddef>
#include <string>

namespace quorvel::ini {

// The stored value, or the fallback less its trailing blanks when the key (or the file) is
// missing; either cut to capacity - 1 bytes on a character boundary.
std::string ReadProfileString(const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t capacity,
                              const std::string& path);

// Stores the value, creating the file and the section when missing. The file is replaced as a
// whole, so it is always either the old one or the new one; false when it could not be, and
// then the old file is left as it was.
bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& path);

}  // namespace quorvel::ini
