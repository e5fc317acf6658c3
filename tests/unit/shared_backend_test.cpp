// What both backends take from one place: the menu's tree, how twips stand for pixels on screens
// of different resolutions, and a window's place in twips over a native window that counts in
// pixels.
#include <gtest/gtest.h>

#include "platform/shared/desktop_scales.h"
#include "platform/shared/menu_tree.h"
#include "platform/shared/placed_window.h"

namespace quorvel {
namespace {

// Feeds the shared parts plain values and compares their answers, with no window system behind
// them. Menu entries go through MenuTree as a flat list; points go through DesktopScales in both
// directions. PlacedWindow is driven through FakeNativeWindow, whose x and y are both what a move
// writes and what is read back as the native place, so a test plays the window system by assigning
// them. SetScreens makes the windows on that desktop look at their place again.
TEST(MenuTree, LevelTwoEntriesFormTheSubmenuOfTheEntryBeforeThem) {
  const std::vector<MenuEntry> entries = {
      {"reset", 1, false}, {"-", 1, false}, {"show", 1, false}, {"a", 2, true},
      {"b", 2, true},      {"-", 2, false}, {"c", 2, false},    {"about", 1, false},
      {"more", 1, false},  {"d", 2, false}, {"exit", 1, false},
  };
  const std::vector<MenuItem> tree = MenuTree(entries);
  ASSERT_EQ(tree.size(), 6u);
  // Indices into entries: entry 2 takes the four level-two entries 3 to 6, so the next root is 7.
  // Separators are items of their own at either level.
  const int roots[] = {0, 1, 2, 7, 8, 10};
  for (std::size_t i = 0; i < tree.size(); ++i) EXPECT_EQ(tree[i].entry, roots[i]) << i;
  EXPECT_EQ(tree[2].submenu, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(tree[4].submenu, (std::vector<int>{9}));
  for (std::size_t i : {0u, 1u, 3u, 5u}) EXPECT_TRUE(tree[i].submenu.empty()) << i;
}

// A primary screen of 1920 x 1080 at 96 DPI and, to its right, one of 2880 x 1620 at 144 DPI.
DesktopScales TwoScreens() {
  DesktopScales desktop({15, 15});
  desktop.SetScreens({{{0, 0, 1920, 1080}, {15, 15}}, {{1920, 0, 4800, 1620}, {10, 10}}});
  return desktop;
}

TEST(DesktopScales, EachScreenCountsItsOwnTwipsFromWhereThePrimarysResolutionPutsItsCorner) {
  const DesktopScales desktop = TwoScreens();
  // Each row is checked both ways, so its two points must match exactly. The second screen's
  // corner stands at 1920 x 15 = 28800 twips; 100 pixels further in adds 100 x 10, hence 29800,
  // and 50 pixels down count 50 x 10 = 500.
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
  // The corner is placed in the primary's resolution and the extent in the screen's own: 28800 +
  // 2880 x 10 = 57600 on the right, 1620 x 10 = 16200 at the bottom.
  const std::vector<TwipsRect> screens = desktop.ScreensInTwips();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[1].left, 28800);
  EXPECT_EQ(screens[1].right, 57600);
  EXPECT_EQ(screens[1].bottom, 16200);
}

TEST(DesktopScales, OneResolutionEverywhereIsPixelsTimesTwipsPerPixel) {
  DesktopScales desktop({12.5f, 12.5f});
  desktop.SetScreens(
      {{{0, 0, 1024, 768}, {12.5f, 12.5f}}, {{1024, -200, 2048, 568}, {12.5f, 12.5f}}});
  // One point on the primary, one on the second screen above the primary's top, and one off both.
  // An equal resolution leaves no seam: the second corner at 12800 twips plus 476 x 12.5 is the
  // same 18750 as 1500 x 12.5.
  for (const PixelPoint at : {PixelPoint{0, 0}, PixelPoint{1500, -100}, PixelPoint{-7, 9000}}) {
    const TwipsPoint twips = desktop.ToTwips(at);
    EXPECT_EQ(twips.left, at.x * 12.5f);
    EXPECT_EQ(twips.top, at.y * 12.5f);
    EXPECT_EQ(desktop.ToPixels(twips).x, at.x);
    EXPECT_EQ(desktop.ToPixels(twips).y, at.y);
  }
  EXPECT_EQ(desktop.ToPixels({1007.5f, 0}).x, 81);  // 80.6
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
  desktop.SetScreens({{{0, 0, 1920, 1080}, {15, 15}}, {{1920, 0, 4800, 1620}, {7.5f, 7.5f}}});
  EXPECT_EQ(staying.heard, 1);
  EXPECT_EQ(leaving.heard, 0);
}

// One screen at 96 DPI, as most desktops have.
DesktopScales& OneScreen() {
  // Given no SetScreens, it answers with the resolution it was made with. Windows made without a
  // desktop share this one object, so a test that replaces the screens makes its own.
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
  // Setting one coordinate has to carry the other from where the window now stands: x must stay
  // 80, not fall back to the 67 of the earlier move.
  window.SetTop(30);
  EXPECT_EQ(window.x, 80);
  EXPECT_EQ(window.y, 2);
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
  // The same twips set again must still reach ResizeNative, since the pixels they stand for depend
  // on the screen: 5955 / 15 = 397 before, 5955 / 10 = 595.5 now.
  window.SetWidth(window.Width());
  window.SetHeight(window.Height());
  EXPECT_EQ(window.width, 596);  // 595.5, to even
  EXPECT_EQ(window.height, 612);
}

TEST(PlacedWindow, APlaceOnAScreenOfAnotherResolutionComesBackToTheSamePixelsNextRun) {
  DesktopScales desktop = TwoScreens();
  FakeNativeWindow dragged(desktop);
  dragged.x = 4700;  // the user dropped it near the far edge of the 144-DPI screen
  dragged.y = 1500;
  const float left = dragged.Left(), top = dragged.Top();

  FakeNativeWindow reopened(desktop);
  // The new window starts at 0, 0 on the primary, so the resolution has to come from the place
  // asked for: 28800 + 2780 x 10 = 56600 twips leads back to pixel 4700.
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
  // The pixels are changed before the screens are replaced, so the window no longer stands where
  // its twips put it, and placing it at 29800 again would undo the system's move.
  desktop.SetScreens({{{0, 0, 1920, 1080}, {15, 15}}, {{0, 1080, 2880, 2700}, {10, 10}}});
  EXPECT_EQ(window.x, 100);
  EXPECT_EQ(window.y, 1130);
  EXPECT_EQ(window.Left(), 1000);
  // The screen's top is 1080 x 15 = 16200 in the primary's resolution, and the 50 pixels below it
  // count 10 twips each.
  EXPECT_EQ(window.Top(), 16200 + 500);
}

}  // namespace
}  // namespace quorvel
