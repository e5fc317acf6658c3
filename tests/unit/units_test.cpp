// SPDX-License-Identifier: MIT
// Twips to whole pixels, the place a window of a moved group goes, and the side of a glyph's
// picture.
#include "core/units.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvel {
namespace {

TEST(TwipsToPixels, NearestPixelTiesToEvenWithinThirtyThousandEitherWay) {
  const float kInfinity = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    float twips, twipsPerPixel;
    int pixels;
  } cases[] = {
      {"below half a pixel", 1007.5f, 15, 67},
      {"above half a pixel", 1014, 15, 68},
      {"a tie down to even", 337.5f, 15, 22},
      {"a tie up to even", 352.5f, 15, 24},
      {"a negative tie to even", -337.5f, 15, -22},
      {"at the limit", 450000, 15, 30000},
      {"a pixel beyond the limit", 450015, 15, 30000},
      {"the window system's own limit", 491505, 15, 30000},
      {"a pixel beyond the negative limit", -450015, 15, -30000},
      {"as far as a float reaches", 1e30f, 15, 30000},
      {"as far as a float reaches, negative", -1e30f, 15, -30000},
      {"another resolution", 1000, 12.5f, 80},
      {"infinitely far", kInfinity, 15, 0},
      {"no resolution", 1000, 0, 0},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), 15, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TwipsToPixels(c.twips, c.twipsPerPixel), c.pixels) << c.name;
}

TEST(FollowingPlace, TheOffsetIsTakenFirstThenAddedInSinglePrecision) {
  EXPECT_EQ(FollowingPlace(2000, 1500, 1000), 2500);
  EXPECT_EQ(FollowingPlace(-75.5f, 45.25f, 100), -130.25f);
  // At 2^24 twips floats lie 2 apart: the place summed first would round to 16777220.
  EXPECT_EQ(FollowingPlace(16777216, 3, 1), 16777218);
  // The offset itself in single precision too: 1e8 - 1.5 is 1e8 there, not 99999998.5.
  EXPECT_EQ(FollowingPlace(-1e8f, 1e8f, 1.5f), 0);
}

TEST(FollowingPlace, AnOffsetBeyondSinglePrecisionStillGivesAFinitePlace) {
  const float kLargest = std::numeric_limits<float>::max();
  EXPECT_EQ(FollowingPlace(-3e38f, 3e38f, -3e38f), 3e38f)
      << "the exact sum, where a float holds it";
  EXPECT_EQ(FollowingPlace(3e38f, 3e38f, -3e38f), kLargest);
  EXPECT_EQ(FollowingPlace(-3e38f, -3e38f, 3e38f), -kLargest);
}

TEST(GlyphImageSide, TwiceTheTextButNoMoreThanTheWholePixelsTheWindowReaches) {
  struct Case {
    const char* name;
    float textPixels, twipsPerPixel, windowTwips;
    float side;
  } cases[] = {
      {"twice the text", 100, 15, 5955, 3000},
      {"cut to the window", 300, 15, 5955, 5955},
      {"the window's last pixel counts whole", 300, 12.5f, 6120, 6125},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GlyphImageSide(c.textPixels, c.twipsPerPixel, c.windowTwips), c.side) << c.name;
}

}  // namespace
}  // namespace quorvel
