// SPDX-License-Identifier: MIT
// Cutting a stored value to the reader's buffer without splitting a character.
#include "platform/ini/utf8_cut.h"

#include <gtest/gtest.h>

namespace quorvel::ini {
namespace {

TEST(CutUtf8, NeverSplitsACharacter) {
  struct Case {
    const char* text;
    std::size_t maxBytes;
    const char* kept;
  } cases[] = {
      {"abc", 5, "abc"},   {"abc", 3, "abc"}, {"abc", 2, "ab"},  {"abc", 0, ""},
      {"日本", 6, "日本"}, {"日本", 5, "日"}, {"日本", 3, "日"}, {"日本", 2, ""},
      {"aé", 2, "a"},      {"a😀b", 4, "a"},   {"a😀b", 5, "a😀"},  {"", 3, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CutUtf8(c.text, c.maxBytes), c.kept) << c.text << " " << c.maxBytes;
}

}  // namespace
}  // namespace quorvel::ini
