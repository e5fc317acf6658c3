// A colour as the clock stores it: 0x00BBGGRR, red in the low byte, in the settings file as
// decimal text.
#pragma once

#include <cstdint>

namespace quorvel {

using Colour = std::int32_t;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

}  // namespace quorvel
