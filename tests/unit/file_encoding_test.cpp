// SPDX-License-Identifier: MIT
#include "platform/ini/file_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "e2e/utf16_bytes.h"

namespace quorvel::ini {
namespace {

// The units in the byte order the encoding names.
std::string Utf16(std::u16string_view units, FileEncoding encoding) {
  // Any encoding but kUtf16Le gives big-endian here, so only the two UTF-16 values make sense as
  // arguments. The tests expect the result to be recognised as UTF-16 though their literals start
  // with no byte order mark, so the mark has to come from Utf16Bytes.
  return e2e::Utf16Bytes(units, encoding == FileEncoding::kUtf16Le ? e2e::ByteOrder::kLittleEndian
                                                                   : e2e::ByteOrder::kBigEndian);
}

TEST(FileEncoding, AFileWithAUtf16ByteOrderMarkIsUtf16) {
  struct Case {
    const char* name;
    std::string bytes;
    FileEncoding encoding;
    // For UTF-16 this is UTF-8 without the mark; for kBytes it is the file's bytes as they are, a
    // UTF-8 mark included.
    std::string text;
  } cases[] = {
      {"little-endian", Utf16(u"[Setting]\r\nName0=日本\r\n", FileEncoding::kUtf16Le),
       FileEncoding::kUtf16Le, "[Setting]\r\nName0=日本\r\n"},
      {"big-endian", Utf16(u"X0=1\r\n", FileEncoding::kUtf16Be), FileEncoding::kUtf16Be,
       "X0=1\r\n"},
      {"a byte order mark alone", "\xFF\xFE", FileEncoding::kUtf16Le, ""},
      {"a pair of surrogates is one character", Utf16(u"a😀b", FileEncoding::kUtf16Le),
       FileEncoding::kUtf16Le,
       "a\xF0\x9F\x98\x80"
       "b"},
      {"a lone surrogate keeps its three bytes",
       Utf16(u"a\xD800"
             "b",
             FileEncoding::kUtf16Le),
       FileEncoding::kUtf16Le,
       "a\xED\xA0\x80"
       "b"},
      {"a low surrogate first", Utf16(u"\xDC00\xD800", FileEncoding::kUtf16Le),
       FileEncoding::kUtf16Le, "\xED\xB0\x80\xED\xA0\x80"},
      {"a NUL is a character", Utf16(std::u16string(u"a\0b", 3), FileEncoding::kUtf16Le),
       FileEncoding::kUtf16Le, std::string("a\0b", 3)},
      {"a last odd byte", Utf16(u"X", FileEncoding::kUtf16Le) + "A", FileEncoding::kUtf16Le,
       "X\xEF\xBF\xBD"},
      {"UTF-8 with its byte order mark", "\xEF\xBB\xBF[Setting]\n", FileEncoding::kBytes,
       "\xEF\xBB\xBF[Setting]\n"},
      {"UTF-16 without a byte order mark",
       std::string("X\0"
                   "0\0",
                   4),
       FileEncoding::kBytes,
       std::string("X\0"
                   "0\0",
                   4)},
      {"one byte of a mark", "\xFF", FileEncoding::kBytes, "\xFF"},
      {"no file text", "", FileEncoding::kBytes, ""},
  };
  for (const Case& c : cases) {
    const FileText decoded = DecodeFile(c.bytes);
    EXPECT_EQ(decoded.encoding, c.encoding) << c.name;
    EXPECT_EQ(decoded.text, c.text) << c.name;
  }
}

TEST(FileEncoding, EveryFileComesBackByteForByte) {
  // In the third file the first D800 stands alone, the second pairs with DC00, and DFFF and DBFF
  // are alone again. In the fourth, FEFF comes after other characters and must stay a character.
  const std::string files[] = {
      Utf16(u"[Setting]\r\nName0=ＭＳ 明朝\r\n[Other]\r\nK=😀\r\n", FileEncoding::kUtf16Le),
      Utf16(u"[Setting]\r\nX0=-75\r\n", FileEncoding::kUtf16Be),
      Utf16(u"\xD800\xD800\xDC00\xDFFF"
            "a\xDBFF",
            FileEncoding::kUtf16Le),
      Utf16(std::u16string(u"\0\xFFFF\xFEFF", 3), FileEncoding::kUtf16Be),
      "\xFF\xFE",
      "\xEF\xBB\xBF[Setting]\r\nX0=1\r\n",
      std::string("\x80\xFF\0junk", 7),
  };
  // The mark is not in the decoded text, so the encoding has to bring it back: FF FE alone decodes
  // to an empty text and must still be written as two bytes.
  for (const std::string& bytes : files) EXPECT_EQ(EncodeFile(DecodeFile(bytes)), bytes);
}

TEST(FileEncoding, TextThatIsNoUtf8BecomesReplacementCharacters) {
  struct Case {
    const char* name;
    std::string text;
    // One replacement character stands for each byte that fits no character, not for each broken
    // sequence: C0 AF gives two and F4 90 80 80 gives four. The valid F0 9F 98 80 is U+1F600 and
    // becomes the pair D83D DE00.
    std::u16string units;
  } cases[] = {
      {"a stray continuation byte",
       "a\x80"
       "b",
       u"a\xFFFD"
       "b"},
      {"a cut character", "a\xE6\x97", u"a\xFFFD\xFFFD"},
      {"an overlong form", "\xC0\xAF", u"\xFFFD\xFFFD"},
      {"beyond Unicode", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
      {"four bytes become a pair", "\xF0\x9F\x98\x80", u"😀"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeFile({FileEncoding::kUtf16Le, c.text}), Utf16(c.units, FileEncoding::kUtf16Le))
        << c.name;
  }
  // Under kBytes nothing is converted or checked, so the stray 80 survives.
  EXPECT_EQ(EncodeFile({FileEncoding::kBytes, "a\x80"}), "a\x80") << "bytes stay bytes";
}

}  // namespace
}  // namespace quorvel::ini
