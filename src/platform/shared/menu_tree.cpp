// SPDX-License-Identifier: MIT
#include "platform/shared/menu_tree.h"

#include <utility>

namespace quorvel {

// Groups the flat list in one pass: levels 1, 2, 2, 1 give root item 0 with submenu 1 and 2, then
// plain item 3.
std::vector<MenuItem> MenuTree(const std::vector<MenuEntry>& entries) {
  const int count = static_cast<int>(entries.size());
  std::vector<MenuItem> root;
  for (int i = 0; i < count;) {
    MenuItem item;
    // Taken whatever its level, so a leading level-2 entry still becomes a root item.
    item.entry = i++;
    for (; i < count && entries[i].level == 2; ++i) item.submenu.push_back(i);
    root.push_back(std::move(item));
  }
  return root;
}

}  // namespace quorvel
