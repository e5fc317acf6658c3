// SPDX-License-Identifier: MIT
// What a profile file can hold as a section name, key or value: one line's text. A line break
// or a NUL inside it would end it early and begin lines of its own (keys, whole sections).
#pragma once

#include <string_view>

namespace quorvel {

inline bool FitsOnOneProfileLine(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace quorvel
