// SPDX-License-Identifier: MIT
// Provides the context menu: a native pop-up menu and its submenus, check marks set by the clock
// alone, tracked at the pointer.
#include "platform/win32/popup_menu.h"

#include "platform/shared/menu_tree.h"
#include "platform/win32/queue_looks.h"
#include "platform/win32/text.h"
#include "platform/win32/window.h"

namespace quorvel::win32 {
namespace {

// Command ids start at 1: TrackPopupMenuEx answers 0 when nothing was chosen.
UINT CommandId(int entry) { return static_cast<UINT>(entry + 1); }

void Append(HMENU menu, const MenuEntry& entry, int index) {
  if (entry.caption == "-") {
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    return;
  }
  AppendMenuW(menu, MF_STRING | (entry.checked ? MF_CHECKED : MF_UNCHECKED), CommandId(index),
              Widen(entry.caption).c_str());
}

}  // namespace

Win32PopupMenu::Win32PopupMenu(const std::vector<MenuEntry>& entries) : root_(CreatePopupMenu()) {
  for (const MenuItem& item : MenuTree(entries)) {
    const MenuEntry& entry = entries[item.entry];
    if (item.submenu.empty()) {
      Append(root_.get(), entry, item.entry);
      continue;
    }
    HMENU submenu = CreatePopupMenu();
    for (int child : item.submenu) Append(submenu, entries[child], child);
    // The root menu owns the submenu from here and destroys it with itself.
    AppendMenuW(root_.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(submenu),
                Widen(entry.caption).c_str());
  }
}

bool Win32PopupMenu::Checked(int entry) const {
  return (GetMenuState(root_.get(), CommandId(entry), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void Win32PopupMenu::SetChecked(int entry, bool checked) {
  CheckMenuItem(root_.get(), CommandId(entry),
                MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

std::optional<int> Win32PopupMenu::Popup(Window& owner) {
  HWND hwnd = static_cast<Win32Window&>(owner).hwnd();
  POINT cursor;
  GetCursorPos(&cursor);
  // NOTE: a pop-up menu of a window that is not in the foreground does not close when the user
  // clicks elsewhere, and it needs a message after it to close cleanly.
  SetForegroundWindow(hwnd);
  UINT chosen = static_cast<UINT>(
      TrackPopupMenuEx(root_.get(), TPM_RETURNCMD | TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_NONOTIFY,
                       cursor.x, cursor.y, hwnd, nullptr));
  PostMessageW(hwnd, WM_NULL, 0, 0);
  NoteOwnMessages();
  if (chosen == 0) return std::nullopt;
  return static_cast<int>(chosen) - 1;
}

}  // namespace quorvel::win32
