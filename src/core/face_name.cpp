// SPDX-License-Identifier: MIT
#include "core/face_name.h"

namespace quorvel {

bool IsUsableFaceName(std::string_view utf8) {
  if (utf8.empty()) return false;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80 && IsControlCharacter(byte)) return false;
    // C2 80 to C2 9F are U+0080 to U+009F, the C1 controls; no other sequence holds a control.
    if (byte == 0xC2 && i + 1 < utf8.size() &&
        IsControlCharacter(static_cast<unsigned char>(utf8[i + 1]))) {
      return false;
    }
  }
  return true;
}

}  // namespace quorvel
