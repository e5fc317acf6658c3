// SPDX-License-Identifier: MIT
// What a font face name may hold: it goes into the settings file on a line of its own and must
// come back from it as it went in.
#pragma once

#include <string_view>

namespace quorvel {

// C0 controls (NUL, tab, CR, LF ...), DEL and the C1 controls: no face name has one, and a
// line break or a NUL would cut the settings file's line.
constexpr bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Not empty (an empty name loads as the built-in face) and, read as UTF-8, without a control
// character.
bool IsUsableFaceName(std::string_view utf8);

}  // namespace quorvel
