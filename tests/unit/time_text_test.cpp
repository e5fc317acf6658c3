// SPDX-License-Identifier: MIT
#include "core/time_text.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Checks that a time becomes exactly eight texts, two digits a field, with the separator alone at
// indices 2 and 5.
TEST(FormatTimeCharacters, TwoDigitFieldsJoinedBySeparator) {
  EXPECT_EQ(FormatTimeCharacters({9, 5, 7}, ":"),
            (TimeCharacters{"0", "9", ":", "0", "5", ":", "0", "7"}));
  EXPECT_EQ(FormatTimeCharacters({23, 59, 0}, "."),
            (TimeCharacters{"2", "3", ".", "5", "9", ".", "0", "0"}));
}

TEST(FormatTimeCharacters, OneCharacterSeparatorMayBeMultiByte) {
  EXPECT_EQ(FormatTimeCharacters({1, 2, 3}, "時")[2], "時");
}

TEST(FormatTimeCharacters, SeparatorOfOtherLengthKeepsPositionsWithColon) {
  // Length is counted in characters: "\x80" is one byte but no whole UTF-8 character, so the colon
  // replaces it too.
  for (const char* separator : {"", " h ", "::", "\x80"}) {
    TimeCharacters text = FormatTimeCharacters({12, 34, 56}, separator);
    EXPECT_EQ(text, (TimeCharacters{"1", "2", ":", "3", "4", ":", "5", "6"})) << separator;
  }
}

}  // namespace
}  // namespace quorvel
