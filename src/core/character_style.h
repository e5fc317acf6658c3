// SPDX-License-Identifier: MIT
// How one character of the clock is drawn: its font and its colour.
#pragma once

#include <cstdint>
#include <string>

#include "core/colour.h"

namespace quorvel {

struct CharacterStyle {
  std::string face;
  std::int32_t size = 0;  // points
  bool bold = false;
  bool italic = false;
  bool strikeout = false;
  bool underline = false;
  Colour colour = 0;

  bool operator==(const CharacterStyle& o) const {
    return face == o.face && size == o.size && bold == o.bold && italic == o.italic &&
           strikeout == o.strikeout && underline == o.underline && colour == o.colour;
  }
  bool operator!=(const CharacterStyle& o) const { return !(*this == o); }
};

}  // namespace quorvel
