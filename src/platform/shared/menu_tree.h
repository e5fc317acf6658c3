// SPDX-License-Identifier: MIT
// How a pop-up menu is built from its flat entry list: which entries stand in the root menu, and
// which of them open a submenu. No OS or toolkit header: both backends build their menus from it.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace quorvel {

struct MenuItem {
  int entry = 0;             // its position in the entry list
  std::vector<int> submenu;  // the entries of the submenu it opens; none: a plain item
};

// The root menu's items in order. An entry followed by level-2 entries opens a submenu of them;
// every other entry is a plain item.
std::vector<MenuItem> MenuTree(const std::vector<MenuEntry>& entries);

}  // namespace quorvel
