// SPDX-License-Identifier: MIT
// Screens of different resolutions: every glyph is drawn for the screen its window stands on,
// after a start, a group move and a change of a screen's resolution.
#include <string>
#include <vector>

#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

constexpr int kSecondOnes = 7;

class ScreenResolutionTest : public ClockTest {
 protected:
  // A primary screen of 1024 x 768 at 96 DPI and, to its right, 1536 x 1152 at 144 DPI, whose
  // twips run from 15360 to 30720.
  void SetUp() override {
    toolkit.screens = {{0, 0, 1024, 768}, {1024, 0, 2560, 1152}};
    toolkit.otherScreenScales = {{10, 10}};
  }

  // Character i at `left(i)`, all and the square 1000 twips from the top. Each character has a
  // size of its own, so no two share a glyph and every drawing shows as a print.
  template <typename Left>
  void StoreLayout(Left left) {
    for (int i = 0; i < kCharacterCount; ++i) {
      toolkit.SetStored("X" + std::to_string(i), std::to_string(left(i)));
      toolkit.SetStored("Y" + std::to_string(i), "1000");
      toolkit.SetStored("Size" + std::to_string(i), std::to_string(20 + i));
    }
    toolkit.SetStored("XB", std::to_string(left(0)));
    toolkit.SetStored("YB", "1000");
  }

  // The resolution each character was last drawn at since the canvas's print `first`, by
  // position; 0 where it was not drawn. Each drawing ends in a region for its window.
  std::vector<float> DrawnAtSince(std::size_t first) {
    std::vector<float> at(kCharacterCount, 0);
    const auto& printed = toolkit.picture->printed();
    EXPECT_EQ(printed.size(), toolkit.regionsSetOn.size());
    for (std::size_t p = first; p < printed.size() && p < toolkit.regionsSetOn.size(); ++p) {
      const int position = PositionOf(toolkit.regionsSetOn[p]);
      if (position >= 0) at[static_cast<std::size_t>(position)] = printed[p].scale.twipsPerPixelX;
    }
    return at;
  }
};

TEST_F(ScreenResolutionTest, EachCharacterIsDrawnForTheScreenItStandsOn) {
  StoreLayout([](int i) { return i < 4 ? 1000 + 1000 * i : 16000 + 1000 * i; });
  Start();
  EXPECT_EQ(DrawnAtSince(0), (std::vector<float>{15, 15, 15, 15, 10, 10, 10, 10}));
}

TEST_F(ScreenResolutionTest, AGroupMovedOntoTheOtherScreenIsDrawnForItAtTheNextTick) {
  StoreLayout([](int i) { return 1000 + 1000 * i; });
  Start();
  const std::size_t before = toolkit.picture->printed().size();
  CharacterOnScreen(0).moveByX = 16000;
  CharacterOnScreen(0).events().MouseDown(kLeftButton, 0, 10, 10);
  ASSERT_FLOAT_EQ(CharacterOnScreen(7).Left(), 24000);
  Tick();  // the same second: only the new screen draws them again
  ASSERT_EQ(toolkit.picture->printed().size(), before + kCharacterCount);
  EXPECT_EQ(DrawnAtSince(before), std::vector<float>(kCharacterCount, 10));
  Tick();
  EXPECT_EQ(toolkit.picture->printed().size(), before + kCharacterCount)
      << "a glyph drawn for its screen is not drawn again";
}

TEST_F(ScreenResolutionTest, AScreenGivenAnotherResolutionHasItsGlyphsDrawnAgainAtOnce) {
  StoreLayout([](int i) { return i < 4 ? 1000 + 1000 * i : 16000 + 1000 * i; });
  Start();
  const std::size_t before = toolkit.picture->printed().size();
  toolkit.otherScreenScales = {{7.5f, 7.5f}};  // the second screen set to 192 DPI
  // The system tells a window on that screen.
  CharacterOnScreen(5).events().ScreensChanged();
  ASSERT_EQ(toolkit.picture->printed().size(), before + 4);
  EXPECT_EQ(DrawnAtSince(before), (std::vector<float>{0, 0, 0, 0, 7.5f, 7.5f, 7.5f, 7.5f}));
}

// At 144 DPI the one shown glyph's only pixel lies 300 pixels into its window, on the screen; at
// 192 DPI it is drawn at the window's left edge, still on the screen. The rescue must judge the
// glyph as drawn for the new resolution, not the old one, which would now reach past the edge.
TEST_F(ScreenResolutionTest, TheRescueJudgesTheGlyphsDrawnForTheNewResolution) {
  StoreLayout([](int) { return 26000; });
  for (int i = 0; i < kSecondOnes; ++i) toolkit.SetStored("Display" + std::to_string(i), "FALSE");
  toolkit.SetStored("DisplayB", "FALSE");
  const std::string shown = "6";  // the second ones at 12:34:56
  toolkit.glyphs[shown] = {301, 1, {std::string(300, '.') + "#"}};
  Start();
  ASSERT_FLOAT_EQ(CharacterOnScreen(kSecondOnes).Left(), 26000);
  toolkit.otherScreenScales = {{7.5f, 7.5f}};  // the right edge comes in to 26880 twips
  toolkit.glyphs[shown] = {1, 1, {"#"}};
  CharacterOnScreen(kSecondOnes).events().ScreensChanged();
  EXPECT_FLOAT_EQ(CharacterOnScreen(kSecondOnes).Left(), 26000) << "a glyph on the screen moved";
}

}  // namespace
}  // namespace quorvel::testing
