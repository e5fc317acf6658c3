// SPDX-License-Identifier: MIT
#include "platform/headless/headless_popup_menu.h"

#include <utility>

#include "platform/headless/headless_toolkit.h"

namespace quorvel::headless {

HeadlessPopupMenu::HeadlessPopupMenu(HeadlessToolkit& toolkit, std::vector<MenuEntry> entries)
    : toolkit_(toolkit), entries_(std::move(entries)) {
  ++toolkit_.liveMenus;
}

HeadlessPopupMenu::~HeadlessPopupMenu() { --toolkit_.liveMenus; }

// Copies the entries before the test's hook runs, so the record keeps the marks as they stood at
// opening. The choice is taken afterwards, so the hook can still script it.
std::optional<int> HeadlessPopupMenu::Popup(Window& owner) {
  toolkit_.menuOwners.push_back(static_cast<const HeadlessWindow*>(&owner));
  toolkit_.menusShown.push_back(entries_);
  if (toolkit_.whileDialog) toolkit_.whileDialog();
  return TakeNext(toolkit_.menuChoices, std::optional<int>());
}

}  // namespace quorvel::headless
