// SPDX-License-Identifier: MIT
// The context menu: a native pop-up menu with one submenu, tracked at the pointer.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/platform.h"
#include "platform/win32/handles.h"

namespace quorvel::win32 {

class Win32PopupMenu : public PopupMenu {
 public:
  explicit Win32PopupMenu(const std::vector<MenuEntry>& entries);
  bool Checked(int entry) const override;
  void SetChecked(int entry, bool checked) override;
  std::optional<int> Popup(Window& owner) override;

 private:
  UniqueMenu root_;
};

}  // namespace quorvel::win32
