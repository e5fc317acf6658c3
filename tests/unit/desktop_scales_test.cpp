// SPDX-License-Identifier: MIT
// How twips stand for pixels on screens of different resolutions, as both backends count them.
#include "platform/shared/desktop_scales.h"

#include <gtest/gtest.h>

#include "unit/two_screens.h"

namespace quorvel {
namespace {

// Checks the conversion between desktop pixels and twips when screens differ in resolution. A
// screen's corner is placed by the primary's resolution, and distances inside the screen count by
// its own; a point on no screen uses the primary's. Each table row is converted both ways, and the
// scale is looked up by pixel and by place, so the two directions must agree. The last test covers
// the followers that SetScreens tells of a change.
TEST(DesktopScales, EachScreenCountsItsOwnTwipsFromWhereThePrimarysResolutionPutsItsCorner) {
  const DesktopScales desktop = TwoScreens();
  struct Case {
    const char* name;
    PixelPoint pixels;
    TwipsPoint twips;
    float twipsPerPixel;
  } cases[] = {
      {"primary", {20, 10}, {300, 150}, 15},
      {"second screen's corner", {1920, 0}, {28800, 0}, 10},
      {"inside the second", {2020, 50}, {29800, 500}, 10},
      // Beyond where the primary's resolution would have reached on the second screen.
      {"far side of the second", {4700, 1500}, {56600, 15000}, 10},
      {"off every screen: the primary's resolution", {-100, -40}, {-1500, -600}, 15},
  };
  for (const Case& c : cases) {
    const PixelPoint pixels = desktop.ToPixels(c.twips);
    EXPECT_EQ(pixels.x, c.pixels.x) << c.name;
    EXPECT_EQ(pixels.y, c.pixels.y) << c.name;
    const TwipsPoint twips = desktop.ToTwips(c.pixels);
    EXPECT_EQ(twips.left, c.twips.left) << c.name;
    EXPECT_EQ(twips.top, c.twips.top) << c.name;
    EXPECT_EQ(desktop.ScaleAtPixel(c.pixels).twipsPerPixelX, c.twipsPerPixel) << c.name;
    EXPECT_EQ(desktop.ScaleAtPlace(c.twips).twipsPerPixelY, c.twipsPerPixel) << c.name;
  }
  const std::vector<TwipsRect> screens = desktop.ScreensInTwips();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[1].left, 28800);
  // 28800 + (4800 - 1920) * 10 = 57600: the far edge too is counted from the corner by the
  // screen's own resolution.
  EXPECT_EQ(screens[1].right, 57600);
  EXPECT_EQ(screens[1].bottom, 16200);
}

TEST(DesktopScales, OneResolutionEverywhereIsPixelsTimesTwipsPerPixel) {
  DesktopScales desktop({12.5f, 12.5f});
  desktop.SetScreens(
      {{{0, 0, 1024, 768}, {12.5f, 12.5f}}, {{1024, -200, 2048, 568}, {12.5f, 12.5f}}});
  for (const PixelPoint at : {PixelPoint{0, 0}, PixelPoint{1500, -100}, PixelPoint{-7, 9000}}) {
    const TwipsPoint twips = desktop.ToTwips(at);
    // With one resolution, corner and inner distance add up to a plain product wherever the point
    // lies, on a screen or off. 12.5 is exact in binary, so exact comparison is possible.
    EXPECT_EQ(twips.left, at.x * 12.5f);
    EXPECT_EQ(twips.top, at.y * 12.5f);
    EXPECT_EQ(desktop.ToPixels(twips).x, at.x);
    EXPECT_EQ(desktop.ToPixels(twips).y, at.y);
  }
  // 1007.5 / 12.5 = 80.6 goes to the nearest pixel; cutting off the fraction would give 80.
  EXPECT_EQ(desktop.ToPixels({1007.5f, 0}).x, 81);  // 80.6
}

// Pixels 12 twips across and 15 down on the primary screen, 8 across and 10 down on the one below
// it; the desktop was made at another resolution before the screens were known.
TEST(DesktopScales, PixelsThatAreNotSquareCountAcrossAndDownEachByItsOwn) {
  DesktopScales desktop({15, 15});
  // The lower screen's corner is 1080 * 15 = 16200 twips down, and pixel (100, 1100) is 100 * 8 =
  // 800 across and 16200 + 20 * 10 = 16400 down. Points off every screen take 12 by 15 from the
  // primary here, no longer the 15 by 15 given at construction.
  desktop.SetScreens({{{0, 0, 1920, 1080}, {12, 15}}, {{0, 1080, 2880, 2700}, {8, 10}}});
  struct Case {
    const char* name;
    PixelPoint pixels;
    TwipsPoint twips;
    PixelScale scale;
  } cases[] = {
      {"primary", {10, 10}, {120, 150}, {12, 15}},
      {"the corner of the screen below", {0, 1080}, {0, 16200}, {8, 10}},
      {"inside the screen below", {100, 1100}, {800, 16400}, {8, 10}},
      {"off every screen: the primary screen's resolution", {-100, -40}, {-1200, -600}, {12, 15}},
  };
  for (const Case& c : cases) {
    const PixelPoint pixels = desktop.ToPixels(c.twips);
    EXPECT_EQ(pixels.x, c.pixels.x) << c.name;
    EXPECT_EQ(pixels.y, c.pixels.y) << c.name;
    const TwipsPoint twips = desktop.ToTwips(c.pixels);
    EXPECT_EQ(twips.left, c.twips.left) << c.name;
    EXPECT_EQ(twips.top, c.twips.top) << c.name;
    for (const PixelScale scale : {desktop.ScaleAtPixel(c.pixels), desktop.ScaleAtPlace(c.twips)}) {
      EXPECT_EQ(scale.twipsPerPixelX, c.scale.twipsPerPixelX) << c.name;
      EXPECT_EQ(scale.twipsPerPixelY, c.scale.twipsPerPixelY) << c.name;
    }
  }
  const std::vector<TwipsRect> screens = desktop.ScreensInTwips();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[0].right, 23040);
  EXPECT_EQ(screens[0].bottom, 16200);
  EXPECT_EQ(screens[1].top, 16200);
  // 2880 * 8 = 23040 equals the upper screen's 1920 * 12, so the two right edges meet in twips
  // although their pixel widths differ.
  EXPECT_EQ(screens[1].right, 23040);
  EXPECT_EQ(screens[1].bottom, 32400);
}

TEST(DesktopScales, FollowersHearOfOtherScreensOnlyWhileTheyFollow) {
  struct Counting : DesktopScales::Follower {
    int heard = 0;
    void ScreensReplaced() override { ++heard; }
  } staying, leaving;
  DesktopScales desktop = TwoScreens();
  desktop.Join(staying);
  desktop.Join(leaving);
  desktop.SetScreens({{{0, 0, 1920, 1080}, {15, 15}}, {{1920, 0, 4800, 1620}, {10, 10}}});
  EXPECT_EQ(staying.heard, 0) << "the same screens again are no change";
  desktop.Leave(leaving);
  // Only the second screen's resolution differs from the call before, and that alone counts as a
  // change.
  desktop.SetScreens({{{0, 0, 1920, 1080}, {15, 15}}, {{1920, 0, 4800, 1620}, {7.5f, 7.5f}}});
  EXPECT_EQ(staying.heard, 1);
  EXPECT_EQ(leaving.heard, 0);

  // One that hears first sends the next away: that one hears nothing of this change.
  struct SendingAway : DesktopScales::Follower {
    DesktopScales* desktop = nullptr;
    DesktopScales::Follower* next = nullptr;
    // Runs while SetScreens is still telling its followers, so that walk must cope with one
    // leaving before its turn.
    void ScreensReplaced() override { desktop->Leave(*next); }
  } first;
  first.desktop = &desktop;
  first.next = &staying;
  // Followers hear in the order they joined, so staying leaves and joins again to come after the
  // one that sends it away.
  desktop.Leave(staying);
  desktop.Join(first);
  desktop.Join(staying);
  desktop.SetScreens({{{0, 0, 1920, 1080}, {15, 15}}});
  // Still the 1 from the earlier change; nothing was added by this one.
  EXPECT_EQ(staying.heard, 1);
}

}  // namespace
}  // namespace quorvel
