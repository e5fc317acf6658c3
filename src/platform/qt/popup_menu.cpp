#include "platform/qt/popup_menu.h"

#include <QAction>
#include <QCursor>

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
  const int count = static_cast<int>(entries.size());
  for (int i = 0; i < count; ++i) {
    const bool opensSubmenu = i + 1 < count && entries[i + 1].level == 2;
    if (!opensSubmenu) {
      actions_[i] = Append(*root_, entries[i], i);
    } else {
      // The root menu owns the submenu and deletes it with itself.
      QMenu* submenu = root_->addMenu(QString::fromStdString(entries[i].caption));
      actions_[i] = submenu->menuAction();
      int j = i + 1;
      for (; j < count && entries[j].level == 2; ++j) actions_[j] = Append(*submenu, entries[j], j);
      i = j - 1;
    }
  }
  for (int i = 0; i < count; ++i) SetChecked(i, entries[i].checked);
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
