// SPDX-License-Identifier: MIT
// The text and number conversions the settings file is read and written with. Locale-free: the
// decimal separator is always the point, so a file reads the same under every user setting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Nearest integer, a value exactly halfway going to the even neighbour (12.5 -> 12, 13.5 -> 14).
double RoundHalfEven(double value);

// The whole text (blanks around it allowed) as a finite single-precision number; nothing when it
// is not a decimal number or lies beyond the range of a float.
std::optional<float> TextToSingle(std::string_view text);

// The whole text as a decimal number rounded half-to-even to a 32-bit integer; nothing when it
// is not a number or the result does not fit.
std::optional<std::int32_t> TextToInt32(std::string_view text);

// The number at the start of the text after leading blanks ("12pt" -> 12), 0 when the text does
// not start with one.
double LeadingNumber(std::string_view text);

// Shortest text with at most seven significant digits.
std::string SingleToText(float value);
std::string Int32ToText(std::int32_t value);
std::string BoolToText(bool value);  // "TRUE" or "FALSE"

// True when the whole text, in upper case, is exactly `upper`.
bool UpperCaseEquals(std::string_view text, std::string_view upper);

}  // namespace quorvel
