// SPDX-License-Identifier: MIT
// Settings files in UTF-16 as the Windows profile functions keep them: the byte order mark,
// then each code unit in the file's byte order. Written out by hand here, so that a test does
// not trust the encoder it checks.
#pragma once

#include <string>
#include <string_view>

namespace e2e {

enum class ByteOrder { kLittleEndian, kBigEndian };

inline std::string Utf16Bytes(std::u16string_view units, ByteOrder order) {
  std::string bytes;
  for (char16_t unit : u"\xFEFF" + std::u16string(units)) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += order == ByteOrder::kLittleEndian ? low : high;
    bytes += order == ByteOrder::kLittleEndian ? high : low;
  }
  return bytes;
}

}  // namespace e2e
