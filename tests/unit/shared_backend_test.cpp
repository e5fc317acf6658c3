// What both backends take from one place: the menu's tree and a window's place in twips over a
// native window that counts in pixels.
#include <gtest/gtest.h>

#include "platform/menu_tree.h"
#include "platform/placed_window.h"

namespace quorvel {
namespace {

TEST(MenuTree, LevelTwoEntriesFormTheSubmenuOfTheEntryBeforeThem) {
  const std::vector<MenuEntry> entries = {
      {"reset", 1, false}, {"-", 1, false}, {"show", 1, false}, {"a", 2, true},
      {"b", 2, true},      {"-", 2, false}, {"c", 2, false},    {"about", 1, false},
      {"more", 1, false},  {"d", 2, false}, {"exit", 1, false},
  };
  const std::vector<MenuItem> tree = MenuTree(entries);
  ASSERT_EQ(tree.size(), 6u);
  const int roots[] = {0, 1, 2, 7, 8, 10};
  for (std::size_t i = 0; i < tree.size(); ++i) EXPECT_EQ(tree[i].entry, roots[i]) << i;
  EXPECT_EQ(tree[2].submenu, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(tree[4].submenu, (std::vector<int>{9}));
  for (std::size_t i : {0u, 1u, 3u, 5u}) EXPECT_TRUE(tree[i].submenu.empty()) << i;
}

// A native window that the window system may also move by itself.
class FakeNativeWindow : public PlacedWindow {
 public:
  FakeNativeWindow() : PlacedWindow(15, 15, 150, 300) {}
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
  std::optional<PixelPlace> NativePlace() const override { return PixelPlace{x, y}; }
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
}

TEST(PlacedWindow, SizesAreKeptInTwipsAndGivenInWholePixels) {
  FakeNativeWindow window;
  window.SetWidth(5955);
  window.SetHeight(6120);
  EXPECT_EQ(window.Width(), 5955);
  EXPECT_EQ(window.width, 397);
  EXPECT_EQ(window.height, 408);
}

}  // namespace
}  // namespace quorvel
