// SPDX-License-Identifier: MIT
// Where the default layout hangs: off the right edge of the screen.
#include "core/default_layout.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(LayoutOrigin, TheScreensWidthLess1300RoundedHalfToEven) {
  struct Case {
    const char* name;
    float screenWidthTwips;
    std::int32_t origin;
  } cases[] = {
      {"1024 pixels at 15 twips per pixel", 15360, 14060},
      {"a tie down to even", 12812.5f, 11512},
      // Cutting the fraction off would give 11513.
      {"a tie up to even", 12813.5f, 11514},
      {"above the half", 12813.75f, 11514},
      {"left of the screen's edge, a tie to even", 1298.5f, -2},
      {"no width", 0, -1300},
  };
  for (const Case& c : cases) EXPECT_EQ(LayoutOrigin(c.screenWidthTwips), c.origin) << c.name;
}

}  // namespace
}  // namespace quorvel
