// SPDX-License-Identifier: MIT
#include "platform/ini/file_encoding.h"

#include <algorithm>
#include <utility>

namespace quorvel::ini {
namespace {

// Turns UTF-16 files into UTF-8 text and back, and passes other bytes through untouched.
// DecodeFile picks the encoding from the first two bytes and drops the mark; the encoding travels
// in FileText, so EncodeFile can restore the same mark and byte order. In both directions a lone
// surrogate passes as an ordinary character.
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Lone surrogates come this way too: 0xD800 becomes ED A0 80.
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUnit(std::string& bytes, char32_t unit, FileEncoding encoding) {
  const char low = static_cast<char>(unit & 0xFF);
  // The unit must be below 0x10000, or the cast drops its upper bits.
  const char high = static_cast<char>(unit >> 8);
  bytes += encoding == FileEncoding::kUtf16Le ? low : high;
  bytes += encoding == FileEncoding::kUtf16Le ? high : low;
}

std::string DecodeUtf16(std::string_view bytes, FileEncoding encoding) {
  const auto unitAt = [&](std::size_t i) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return encoding == FileEncoding::kUtf16Le ? first | second << 8 : first << 8 | second;
  };
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = unitAt(i);
    // A pair needs all four bytes present; a high surrogate cut off by the end is written alone.
    if (IsHighSurrogate(unit) && i + 3 < bytes.size() && IsLowSurrogate(unitAt(i + 2))) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
      i += 2;
    } else {
      AppendUtf8(text, unit);
    }
  }
  if (i < bytes.size()) AppendUtf8(text, kReplacement);
  return text;
}

bool IsContinuation(std::string_view text, std::size_t i) {
  return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
}

// The character at `i` and the bytes it takes; U+FFFD and one byte where no well-formed one
// starts. Surrogates count as characters, as DecodeUtf16 writes a lone one.
std::pair<char32_t, std::size_t> CharacterAt(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  // C0 and C1 could only start overlong forms, and leads above F4 would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return {kReplacement, 1};
  }
  // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    // Taking one byte only lets the next call start right after the lead, so a good character
    // there is not swallowed.
    if (!IsContinuation(text, i + k)) return {kReplacement, 1};
    c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  // The shortest form only, within Unicode's range.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 decodes to 0, below 0x800, and is refused.
  if (c < kLeast[length] || c > 0x10FFFF) return {kReplacement, 1};
  return {c, length};
}

std::string EncodeUtf16(std::string_view text, FileEncoding encoding) {
  std::string bytes;
  // An upper bound: no byte of text yields more than one unit, and the mark takes two bytes.
  bytes.reserve(2 + text.size() * 2);
  AppendUnit(bytes, 0xFEFF, encoding);
  for (std::size_t i = 0; i < text.size();) {
    const auto [c, length] = CharacterAt(text, i);
    i += length;
    if (c < 0x10000) {
      AppendUnit(bytes, c, encoding);
    } else {
      // U+1F600 leaves 0xF600, which splits into D83D and DE00.
      AppendUnit(bytes, 0xD800 + ((c - 0x10000) >> 10), encoding);
      AppendUnit(bytes, 0xDC00 + ((c - 0x10000) & 0x3FF), encoding);
    }
  }
  return bytes;
}

}  // namespace

FileText DecodeFile(std::string bytes) {
  // The min keeps substr from throwing on a file shorter than two bytes. The view points into
  // bytes, so bytes may be moved only where units is no longer used.
  const std::string_view units =
      std::string_view(bytes).substr(std::min<std::size_t>(2, bytes.size()));
  if (bytes.compare(0, 2, kUtf16LeMark) == 0)
    return {FileEncoding::kUtf16Le, DecodeUtf16(units, FileEncoding::kUtf16Le)};
  if (bytes.compare(0, 2, kUtf16BeMark) == 0)
    return {FileEncoding::kUtf16Be, DecodeUtf16(units, FileEncoding::kUtf16Be)};
  return {FileEncoding::kBytes, std::move(bytes)};
}

std::string EncodeFile(const FileText& file) {
  if (file.encoding == FileEncoding::kBytes) return file.text;
  return EncodeUtf16(file.text, file.encoding);
}

}  // namespace quorvel::ini
