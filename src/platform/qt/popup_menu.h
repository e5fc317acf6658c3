// SPDX-License-Identifier: MIT
// The context menu: a QMenu with one submenu, opened at the pointer.
#pragma once

#include <QMenu>
#include <memory>
#include <vector>

#include "platform/platform.h"

class QAction;

namespace quorvel::qt {

class QtPopupMenu : public PopupMenu {
 public:
  explicit QtPopupMenu(const std::vector<MenuEntry>& entries);
  bool Checked(int entry) const override;
  void SetChecked(int entry, bool checked) override;
  std::optional<int> Popup(Window& owner) override;

 private:
  // Shows the mark as kept; only a checked entry is checkable, so no empty box stands beside
  // the others.
  void ShowMark(int entry);

  std::unique_ptr<QMenu> root_;
  std::vector<QAction*> actions_;  // by entry; owned by the menus
  std::vector<bool> checked_;
};

}  // namespace quorvel::qt
