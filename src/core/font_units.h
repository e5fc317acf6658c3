// SPDX-License-Identifier: MIT
// What a font dialog that counts in LOGFONT terms speaks, and the clock's points and bold.
#pragma once

#include <cstdint>

namespace quorvel {

// Points and a font height convert by the constant 0.75, whatever the screen, ties to even.
// An outsized size still gives a height: the largest there is.
std::int32_t FontHeightFromSize(std::int32_t points);
std::int32_t SizeFromFontHeight(std::int32_t height);

constexpr std::int32_t kRegularWeight = 400;
constexpr std::int32_t kBoldWeight = 700;

constexpr std::int32_t WeightFromBold(bool bold) { return bold ? kBoldWeight : kRegularWeight; }
// Every weight but the regular one comes back bold.
constexpr bool BoldFromWeight(std::int32_t weight) { return weight != kRegularWeight; }

}  // namespace quorvel
