// SPDX-License-Identifier: MIT
// A colour as the clock stores it: 0x00BBGGRR, red in the low byte, in the settings file as
// decimal text. A hand-edited file may hold any 32-bit whole number; the clock keeps it as it is
// and writes it back so, but draws only its three colour bytes.
#pragma once

#include <cstdint>

namespace quorvel {

using Colour = std::int32_t;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

// What a window shows for the colour, and what a dialog opens on: the bits above the three
// colour bytes mean nothing on the screen.
constexpr Colour DrawnColour(Colour colour) { return colour & 0xFFFFFF; }

}  // namespace quorvel
