// SPDX-License-Identifier: MIT
// Cutting UTF-8 text to a byte budget without splitting a character.
#pragma once

#include <cstddef>
#include <string_view>

namespace quorvel::ini {

// The longest start of the text that takes at most maxBytes bytes and ends on a character
// boundary.
std::string_view CutUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace quorvel::ini
