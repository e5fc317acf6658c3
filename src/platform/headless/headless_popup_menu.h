// SPDX-License-Identifier: MIT
// The headless toolkit's pop-up menu: its entries and check marks in memory; a popup takes the
// next of the test's scripted choices.
#pragma once

#include <optional>
#include <vector>

#include "platform/platform.h"

namespace quorvel::headless {

class HeadlessToolkit;

class HeadlessPopupMenu : public PopupMenu {
 public:
  HeadlessPopupMenu(HeadlessToolkit& toolkit, std::vector<MenuEntry> entries);
  ~HeadlessPopupMenu() override;
  bool Checked(int entry) const override { return entries_.at(entry).checked; }
  void SetChecked(int entry, bool checked) override { entries_.at(entry).checked = checked; }
  std::optional<int> Popup(Window& owner) override;

  const std::vector<MenuEntry>& entries() const { return entries_; }

 private:
  HeadlessToolkit& toolkit_;
  std::vector<MenuEntry> entries_;
};

}  // namespace quorvel::headless
