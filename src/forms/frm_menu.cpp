#include "forms/frm_menu.h"

#include "clock/program.h"

namespace quorvel {

const std::vector<MenuEntry>& ContextMenuEntries() {
  // The parentheses and the digits one and two are full-width, as the captions have them.
  static const std::vector<MenuEntry> entries = {
      {"全て初期状態に戻す", 1, false},
      {"-", 1, false},
      {"表示項目", 1, false},
      {"時（十の位）", 2, true},
      {"時（一の位）", 2, true},
      {"時間区切り１", 2, true},
      {"分（十の位）", 2, true},
      {"分（一の位）", 2, true},
      {"時間区切り２", 2, true},
      {"秒（十の位）", 2, true},
      {"秒（一の位）", 2, true},
      {"-", 2, false},
      {"背景", 2, false},
      {"-", 1, false},
      {"バージョン情報", 1, false},
      {"-", 1, false},
      {"終了", 1, false},
  };
  return entries;
}

FrmMenu::FrmMenu(Program& program)
    : menu_(program.toolkit().NewPopupMenu(ContextMenuEntries())) {}

bool FrmMenu::mdisplayChecked(int index) const {
  return menu_->Checked(kMenuDisplayFirst + index);
}

void FrmMenu::SetMdisplayChecked(int index, bool checked) {
  menu_->SetChecked(kMenuDisplayFirst + index, checked);
}

bool FrmMenu::mdisplaybChecked() const { return menu_->Checked(kMenuDisplayBackground); }

void FrmMenu::SetMdisplaybChecked(bool checked) {
  menu_->SetChecked(kMenuDisplayBackground, checked);
}

}  // namespace quorvel
