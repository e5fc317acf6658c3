// SPDX-License-Identifier: MIT
#include "core/conversions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quorvel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Looks at the text after the sign. from_chars takes a minus of its own, so without this test
// "+-5" would read as -5. A lone "." passes here and fails in from_chars.
bool StartsWithDigitOrPoint(std::string_view text) {
  return !text.empty() && ((text.front() >= '0' && text.front() <= '9') || text.front() == '.');
}

// Parses a decimal number at the start of `text` (an optional sign, digits, a fraction, an
// exponent). from_chars alone would also take "inf" and "nan", which are no numbers here.
template <typename T>
std::optional<T> ParseNumberPrefix(std::string_view text, std::size_t* consumed) {
  std::size_t signLength = 0;
  bool negative = false;
  // from_chars refuses a leading plus, so the sign is taken off here and applied to the result.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    signLength = 1;
  }
  std::string_view body = text.substr(signLength);
  if (!StartsWithDigitOrPoint(body)) return std::nullopt;
  T value{};
  auto [end, error] =
      std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  *consumed = signLength + static_cast<std::size_t>(end - body.data());
  return negative ? -value : value;
}

// Whole means the whole text, not a whole number: "12.5" gives 12.5, while "12pt" uses two of its
// four characters and gives nothing.
template <typename T>
std::optional<T> ParseWholeNumber(std::string_view text) {
  text = TrimBlanks(text);
  std::size_t consumed = 0;
  auto value = ParseNumberPrefix<T>(text, &consumed);
  if (!value || consumed != text.size()) return std::nullopt;
  return value;
}

}  // namespace

double RoundHalfEven(double value) {
  // floor keeps the fraction from 0 up to 1 for negatives too: -2.5 gives lower -3 and fraction
  // 0.5, and as -3 is odd the result is -2.
  double lower = std::floor(value);
  double fraction = value - lower;
  if (fraction > 0.5) return lower + 1;
  if (fraction < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::optional<float> TextToSingle(std::string_view text) { return ParseWholeNumber<float>(text); }

std::optional<std::int32_t> TextToInt32(std::string_view text) {
  auto value = ParseWholeNumber<double>(text);
  if (!value) return std::nullopt;
  double rounded = RoundHalfEven(*value);
  // Tested after rounding and before the cast, which is undefined out of range: 2147483647.4
  // rounds down and fits, 2147483647.5 goes to the even 2147483648 and gives nothing.
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}

double LeadingNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  std::size_t consumed = 0;
  return ParseNumberPrefix<double>(text, &consumed).value_or(0.0);
}

std::string SingleToText(float value) {
  if (value == 0) return "0";  // never "-0"
  char buffer[32];
  // to_chars writes no terminating NUL, so the string ends at result.ptr. Seven digits with sign,
  // point and exponent fit in 32 bytes; 10000000 becomes "1e+07", which TextToSingle reads back.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return std::string(buffer, result.ptr);
}

std::string Int32ToText(std::int32_t value) { return std::to_string(value); }

std::string BoolToText(bool value) { return value ? "TRUE" : "FALSE"; }

bool UpperCaseEquals(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Only ASCII letters are folded, and only in `text`: a lower-case letter in `upper` never
    // matches.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

}  // namespace quorvel
