// SPDX-License-Identifier: MIT
// A window's place in twips over a native window that counts in pixels, as both backends keep
// it.
#include "platform/shared/placed_window.h"

#include <gtest/gtest.h>

#include "unit/two_screens.h"

namespace quorvel {
namespace {

// One screen at 96 DPI, as most desktops have.
DesktopScales& OneScreen() {
  static DesktopScales desktop({15, 15});
  return desktop;
}

// A native window that the window system may also move by itself.
class FakeNativeWindow : public PlacedWindow {
 public:
  explicit FakeNativeWindow(DesktopScales& desktop = OneScreen())
      : PlacedWindow(desktop, 150, 300) {}
  int x = 0, y = 0, width = 0, height = 0;
  int moves = 0;

  Colour BackColour() const override { return 0; }
  void SetBackColour(Colour) override {}
  bool Visible() const override { return true; }
  void SetVisible(bool) override {}
  void ZOrder() override {}
  bool SetTopmost() override { return true; }
  bool SetRegion(RegionHandle, bool) override { return true; }
  void SystemMove() override {}
  void ShowModal() override {}
  void Unload() override {}

 private:
  std::optional<PixelPoint> NativePlace() const override { return PixelPoint{x, y}; }
  void MoveNative(int toX, int toY) override {
    x = toX;
    y = toY;
    ++moves;
  }
  void ResizeNative(int w, int h) override {
    width = w;
    height = h;
  }
};

TEST(PlacedWindow, TwipsBetweenPixelsSurviveUntilTheSystemMovesTheWindow) {
  FakeNativeWindow window;
  window.Move(1007.5f, -22.25f);
  EXPECT_EQ(window.x, 67);  // 1007.5 / 15 = 67.17
  EXPECT_EQ(window.y, -1);
  EXPECT_EQ(window.Left(), 1007.5f);
  EXPECT_EQ(window.Top(), -22.25f);

  window.x = 80;  // the move loop dropped it elsewhere
  EXPECT_EQ(window.Left(), 1200);
  EXPECT_EQ(window.Top(), -22.25f) << "the coordinate the system left alone keeps its twips";
  window.SetTop(30);
  EXPECT_EQ(window.x, 80);
  EXPECT_EQ(window.y, 2);

  window.Move(1007.5f, 30);
  window.y = 10;  // dropped lower, and no further across
  EXPECT_EQ(window.Left(), 1007.5f) << "the coordinate the system left alone keeps its twips";
  EXPECT_EQ(window.Top(), 150);
}

// Setting one coordinate keeps the other where the system left it, though nobody asked since.
TEST(PlacedWindow, SettingOneCoordinateAfterASystemMoveKeepsTheOther) {
  FakeNativeWindow window;
  window.Move(1007.5f, -22.25f);
  window.x = 80;
  window.SetTop(30);
  EXPECT_EQ(window.x, 80);
  EXPECT_EQ(window.Left(), 1200);

  window.Move(1007.5f, -22.25f);
  window.y = 10;
  window.SetLeft(300);
  EXPECT_EQ(window.x, 20);
  EXPECT_EQ(window.y, 10);
  EXPECT_EQ(window.Top(), 150);
}

TEST(PlacedWindow, SizesAreKeptInTwipsAndGivenInWholePixelsOfTheScreenItStandsOn) {
  DesktopScales desktop = TwoScreens();
  FakeNativeWindow window(desktop);
  window.SetWidth(5955);
  window.SetHeight(6120);
  EXPECT_EQ(window.Width(), 5955);
  EXPECT_EQ(window.width, 397);
  EXPECT_EQ(window.height, 408);

  window.Move(30000, 1500);  // onto the 144-DPI screen
  EXPECT_EQ(window.Scale().twipsPerPixelX, 10);
  EXPECT_EQ(window.width, 397) << "the size changes only when the clock sets it again";
  window.SetWidth(window.Width());
  window.SetHeight(window.Height());
  EXPECT_EQ(window.width, 596);  // 595.5, to even
  EXPECT_EQ(window.height, 612);
}

TEST(PlacedWindow, TheResolutionIsTheOneWhereTheSystemLeftTheWindow) {
  DesktopScales desktop = TwoScreens();
  FakeNativeWindow window(desktop);
  window.Move(1000, 500);
  EXPECT_EQ(window.Scale().twipsPerPixelX, 15);
  window.x = 2020;  // the move loop dropped it on the 144-DPI screen
  EXPECT_EQ(window.Scale().twipsPerPixelX, 10);
}

TEST(PlacedWindow, PixelsThatAreNotSquarePlaceAndSizeAcrossAndDownEachByItsOwn) {
  DesktopScales desktop({12, 15});
  FakeNativeWindow window(desktop);
  window.Move(120, 150);
  window.SetWidth(600);
  window.SetHeight(600);
  EXPECT_EQ(window.x, 10);
  EXPECT_EQ(window.y, 10);
  EXPECT_EQ(window.width, 50);
  EXPECT_EQ(window.height, 40);
}

TEST(PlacedWindow, APlaceOnAScreenOfAnotherResolutionComesBackToTheSamePixelsNextRun) {
  DesktopScales desktop = TwoScreens();
  FakeNativeWindow dragged(desktop);
  dragged.x = 4700;  // the user dropped it near the far edge of the 144-DPI screen
  dragged.y = 1500;
  const float left = dragged.Left(), top = dragged.Top();

  FakeNativeWindow reopened(desktop);
  reopened.Move(left, top);
  EXPECT_EQ(reopened.x, 4700);
  EXPECT_EQ(reopened.y, 1500);
}

TEST(PlacedWindow, AScreenGivenAnotherResolutionKeepsTheTwipsOfTheWindowsOnIt) {
  DesktopScales desktop = TwoScreens();
  FakeNativeWindow onSecond(desktop), onPrimary(desktop);
  onSecond.Move(29800.5f, 500);
  onPrimary.Move(1000, 500);
  ASSERT_EQ(onSecond.x, 2020);
  const int primaryMoves = onPrimary.moves;
  desktop.SetScreens({{{0, 0, 1920, 1080}, {15, 15}}, {{1920, 0, 4800, 1620}, {7.5f, 7.5f}}});
  EXPECT_EQ(onSecond.Left(), 29800.5f);
  EXPECT_EQ(onSecond.x, 1920 + 133);  // 1000.5 twips at 7.5 per pixel from the screen's corner
  EXPECT_EQ(onSecond.y, 67);
  EXPECT_EQ(onPrimary.moves, primaryMoves) << "nothing changed where it stands";
}

TEST(PlacedWindow, AWindowTheSystemMovedWithItsScreenTakesItsTwipsFromItsPixels) {
  DesktopScales desktop = TwoScreens();
  FakeNativeWindow window(desktop);
  window.Move(29800, 500);
  // The second screen is put below the primary, and the system takes the window along.
  window.x = 100;
  window.y = 1130;
  desktop.SetScreens({{{0, 0, 1920, 1080}, {15, 15}}, {{0, 1080, 2880, 2700}, {10, 10}}});
  EXPECT_EQ(window.x, 100);
  EXPECT_EQ(window.y, 1130);
  EXPECT_EQ(window.Left(), 1000);
  EXPECT_EQ(window.Top(), 16200 + 500);
}

}  // namespace
}  // namespace quorvel
