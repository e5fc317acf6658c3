// SPDX-License-Identifier: MIT
#include "core/conversions.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvel {
namespace {

// Runs tables of inputs through the conversions between numbers and their stored text. The strict
// readers give std::nullopt unless the whole text is a number in range, whereas LeadingNumber
// takes what it can from the start and falls back to 0. The writers are checked for their exact
// text, and SingleToText also for reading back unchanged.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double in, out;
  } cases[] = {{12.5, 12}, {13.5, 14}, {0.5, 0}, {1.5, 2},   {-0.5, 0},      {-1.5, -2},
               {-2.5, -2}, {2.4, 2},   {2.6, 3}, {-2.6, -3}, {14060, 14060}, {10.5, 10}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

// Fractions round half to even, so "12.5" gives 12 and "13.5" gives 14. Blanks around the number
// are accepted but not within it, and 2147483648, one past the largest value, gives nothing
// instead of wrapping.
TEST(TextToInt32, WholeTextRoundedOrNothing) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"0", 0},
      {"255", 255},
      {" 42 ", 42},
      {"\t42\t", 42},
      {"+7", 7},
      {"-5", -5},
      {"12.5", 12},
      {"13.5", 14},
      {"1e3", 1000},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"4294967295", std::nullopt},
      {"1e39", std::nullopt},
      {"abc", std::nullopt},
      {"12pt", std::nullopt},
      {"", std::nullopt},
      {"NaN", std::nullopt},
      {"Infinity", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToInt32(c.text), c.value) << c.text;
}

// "1e39" is a well-formed number but lies beyond the largest float, about 3.4e38, so it gives
// nothing and not infinity.
TEST(TextToSingle, FiniteFloatsOnly) {
  struct Case {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {"14225", 14225.0f},        {"-75", -75.0f},        {"0.5", 0.5f},
      {" 1.25", 1.25f},           {"1e30", 1e30f},        {"-1e30", -1e30f},
      {"1e39", std::nullopt},     {"NaN", std::nullopt},  {"inf", std::nullopt},
      {"Infinity", std::nullopt}, {"0x10", std::nullopt}, {"12,5", std::nullopt},
      {"x", std::nullopt},        {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToSingle(c.text), c.value) << c.text;
}

// The result is a double, so "1e39" is kept here although TextToSingle refuses it.
TEST(LeadingNumber, NumberAtTheStartOrZero) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"12pt", 12},   {"  7.9", 7.9}, {"\t7.9", 7.9}, {"abc", 0},
               {"", 0},        {"-5", -5},     {"8", 8},       {"100000", 100000},
               {"1e39", 1e39}, {"NaN", 0},     {".5x", 0.5},   {"Infinity", 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// Seven digits are the limit: 1234567.8f becomes "1234568", while 14225.33f fits and keeps its
// decimals. Negative zero loses its sign.
TEST(SingleToText, ShortestWithAtMostSevenDigits) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {-75, "-75"},         {14225, "14225"},        {0.5f, "0.5"},           {0.1f, "0.1"},
      {-0.0f, "0"},         {1234567.8f, "1234568"}, {14225.33f, "14225.33"}, {1e30f, "1e+30"},
      {-1234.5f, "-1234.5"}};
  for (const Case& c : cases) EXPECT_EQ(SingleToText(c.value), c.text) << c.value;
}

// The values listed survive seven digits. One such as 1234567.8f would not, as it is written as
// "1234568".
TEST(SingleToText, ReadsBackAsTheSameValue) {
  for (float value : {-75.0f, 14225.0f, 14225.33f, 0.1f, 1e30f, -3.5f}) {
    EXPECT_EQ(TextToSingle(SingleToText(value)), value) << value;
  }
}

TEST(FlagsAndIntegersToText, StoredForms) {
  EXPECT_EQ(BoolToText(true), "TRUE");
  EXPECT_EQ(BoolToText(false), "FALSE");
  // Written as a difference because the literal 2147483648 does not fit an int.
  EXPECT_EQ(Int32ToText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(Int32ToText(8421504), "8421504");
}

// No blanks are trimmed, unlike in TextToInt32, so " false" does not match.
TEST(UpperCaseEquals, WholeTextInAnyLetterCase) {
  EXPECT_TRUE(UpperCaseEquals("false", "FALSE"));
  EXPECT_TRUE(UpperCaseEquals("FaLsE", "FALSE"));
  EXPECT_TRUE(UpperCaseEquals("azAZ", "AZAZ"));
  EXPECT_FALSE(UpperCaseEquals(" false", "FALSE"));
  EXPECT_FALSE(UpperCaseEquals("falsey", "FALSE"));
  EXPECT_FALSE(UpperCaseEquals("0", "FALSE"));
  EXPECT_FALSE(UpperCaseEquals("", "TRUE"));
}

}  // namespace
}  // namespace quorvel
