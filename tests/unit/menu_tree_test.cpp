// SPDX-License-Identifier: MIT
// How both backends build a pop-up menu from the clock's flat entry list.
#include "platform/shared/menu_tree.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Feeds MenuTree flat lists of caption, level and tick, and checks that each level 1 entry becomes
// a root holding its own index and those of the level 2 entries right after it.
TEST(MenuTree, LevelTwoEntriesFormTheSubmenuOfTheEntryBeforeThem) {
  const std::vector<MenuEntry> entries = {
      {"reset", 1, false}, {"-", 1, false}, {"show", 1, false}, {"a", 2, true},
      {"b", 2, true},      {"-", 2, false}, {"c", 2, false},    {"about", 1, false},
      {"more", 1, false},  {"d", 2, false}, {"exit", 1, false},
  };
  const std::vector<MenuItem> tree = MenuTree(entries);
  ASSERT_EQ(tree.size(), 6u);
  // Five of the eleven entries are at level 2, so six roots remain; they keep their flat indices.
  const int roots[] = {0, 1, 2, 7, 8, 10};
  for (std::size_t i = 0; i < tree.size(); ++i) EXPECT_EQ(tree[i].entry, roots[i]) << i;
  EXPECT_EQ(tree[2].submenu, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(tree[4].submenu, (std::vector<int>{9}));
  for (std::size_t i : {0u, 1u, 3u, 5u}) EXPECT_TRUE(tree[i].submenu.empty()) << i;

  // No level 1 entry follows here, so the last submenu must be complete without one.
  const std::vector<MenuItem> endingInASubmenu =
      MenuTree({{"exit", 1, false}, {"show", 1, false}, {"a", 2, true}, {"b", 2, false}});
  ASSERT_EQ(endingInASubmenu.size(), 2u);
  EXPECT_EQ(endingInASubmenu[1].entry, 1);
  EXPECT_EQ(endingInASubmenu[1].submenu, (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace quorvel
