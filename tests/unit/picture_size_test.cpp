// SPDX-License-Identifier: MIT
// The whole pixels of a picture box's image, as both backends size it.
#include "platform/shared/picture_size.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(PictureSize, EachSideInWholePixelsOfItsOwnResolution) {
  // A screen whose pixels are 12 twips across and 15 down.
  PictureSize size({12, 15});
  size.SetWidth(600);
  size.SetHeight(600);
  EXPECT_EQ(size.width(), 50);
  EXPECT_EQ(size.height(), 40);
  size.SetWidth(1014);      // 84.5, to even
  size.SetHeight(1012.5f);  // 67.5, to even
  EXPECT_EQ(size.width(), 84);
  EXPECT_EQ(size.height(), 68);
}

TEST(PictureSize, LessThanHalfAPixelOrLessThanNothingIsNone) {
  PictureSize size({15, 15});
  for (const float twips : {7.0f, 0.0f, -30.0f, -1e30f}) {
    size.SetWidth(twips);
    size.SetHeight(twips);
    EXPECT_EQ(size.width(), 0) << twips;
    EXPECT_EQ(size.height(), 0) << twips;
  }
}

TEST(PictureSize, AnotherResolutionCountsForTheSizesSetAfterIt) {
  PictureSize size({15, 15});
  size.SetWidth(1500);
  size.SetScale({10, 7.5f});
  EXPECT_EQ(size.scale(), (PixelScale{10, 7.5f}));
  EXPECT_EQ(size.width(), 100) << "the size set before stays";
  size.SetWidth(1500);
  size.SetHeight(1500);
  EXPECT_EQ(size.width(), 150);
  EXPECT_EQ(size.height(), 200);
}

}  // namespace
}  // namespace quorvel
