// SPDX-License-Identifier: MIT
// Points and the font heights and weights a font dialog speaks.
#include "core/font_units.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(FontHeight, SizesAndHeightsConvertByThreeQuarters) {
  struct Case {
    std::int32_t size, height;
  } toHeight[] = {{8, 11}, {10, 13}, {12, 16}, {28, 37}, {72, 96}, {100, 133}};
  for (const Case& c : toHeight) EXPECT_EQ(FontHeightFromSize(c.size), c.height) << c.size;
  Case toSize[] = {{10, -14}, {14, -18}, {8, -10},  {11, -15}, {72, -96},
                   {12, -16}, {10, -13}, {16, -22}, {12, 16}};
  for (const Case& c : toSize) EXPECT_EQ(SizeFromFontHeight(c.height), c.size) << c.height;
}

TEST(FontHeight, OutsizedStoredSizeStillGivesAHeight) {
  EXPECT_EQ(FontHeightFromSize(100000), 133333);
  EXPECT_EQ(FontHeightFromSize(2147483647), 2147483647);
}

// A dialog that speaks LOGFONT weights gives bold for every weight but the regular one.
TEST(FontWeight, AnyWeightButRegularIsBold) {
  for (std::int32_t weight : {300, 600, 700, 900, 400}) {
    EXPECT_EQ(BoldFromWeight(weight), weight != 400) << weight;
  }
  EXPECT_EQ(WeightFromBold(true), 700);
  EXPECT_EQ(WeightFromBold(false), 400);
}

}  // namespace
}  // namespace quorvel
