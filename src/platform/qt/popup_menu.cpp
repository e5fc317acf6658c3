// SPDX-License-Identifier: MIT
// Provides the context menu: a root menu and its submenus, check marks kept by the clock alone,
// and the menu opened at the pointer.
#include "platform/qt/popup_menu.h"

#include <QAction>
#include <QCursor>

#include "platform/shared/menu_tree.h"

namespace quorvel::qt {
namespace {

QAction* Append(QMenu& menu, const MenuEntry& entry, int index) {
  QAction* action = entry.caption == "-" ? menu.addSeparator()
                                         : menu.addAction(QString::fromStdString(entry.caption));
  action->setData(index);
  return action;
}

}  // namespace

QtPopupMenu::QtPopupMenu(const std::vector<MenuEntry>& entries)
    : root_(std::make_unique<QMenu>()), actions_(entries.size()), checked_(entries.size()) {
  for (const MenuItem& item : MenuTree(entries)) {
    const int i = item.entry;
    if (item.submenu.empty()) {
      actions_[i] = Append(*root_, entries[i], i);
      continue;
    }
    // The root menu owns the submenu and deletes it with itself.
    QMenu* submenu = root_->addMenu(QString::fromStdString(entries[i].caption));
    actions_[i] = submenu->menuAction();
    for (int child : item.submenu) actions_[child] = Append(*submenu, entries[child], child);
  }
  for (std::size_t i = 0; i < entries.size(); ++i)
    SetChecked(static_cast<int>(i), entries[i].checked);
}

bool QtPopupMenu::Checked(int entry) const { return checked_.at(entry); }

void QtPopupMenu::SetChecked(int entry, bool checked) {
  checked_.at(entry) = checked;
  ShowMark(entry);
}

void QtPopupMenu::ShowMark(int entry) {
  QAction* action = actions_.at(entry);
  action->setCheckable(checked_[entry]);
  action->setChecked(checked_[entry]);
}

std::optional<int> QtPopupMenu::Popup(Window&) {
  QAction* chosen = root_->exec(QCursor::pos());
  if (!chosen) return std::nullopt;
  const int entry = chosen->data().toInt();
  // Qt toggles a checkable entry when it is chosen; the clock sets its marks itself.
  ShowMark(entry);
  return entry;
}

}  // namespace quorvel::qt
