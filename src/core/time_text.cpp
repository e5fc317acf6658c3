// SPDX-License-Identifier: MIT
#include "core/time_text.h"

namespace quorvel {
namespace {

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Accepts one leading byte followed by nothing but continuation bytes, whatever their number. The
// middle dot, bytes C2 B7, passes; ". " fails because its second byte starts a new character.
bool IsSingleCharacter(const std::string& text) {
  if (text.empty() || IsUtf8Continuation(text.front())) return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!IsUtf8Continuation(text[i])) return false;
  }
  return true;
}

std::string TwoDigits(int value) {
  // Always gives two characters, which the caller's substr calls rely on: 7 becomes "07", and 123
  // would keep only its last two digits, "23".
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

TimeCharacters FormatTimeCharacters(const LocalTime& time, const std::string& separator) {
  const std::string colon = IsSingleCharacter(separator) ? separator : ":";
  const std::string hour = TwoDigits(time.hour);
  const std::string minute = TwoDigits(time.minute);
  const std::string second = TwoDigits(time.second);
  return {hour.substr(0, 1),   hour.substr(1, 1),   colon,
          minute.substr(0, 1), minute.substr(1, 1), colon,
          second.substr(0, 1), second.substr(1, 1)};
}

}  // namespace quorvel
