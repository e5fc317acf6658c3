// SPDX-License-Identifier: MIT
#include "clock/context_menu.h"

#include "clock/clock.h"
#include "clock/exit.h"
#include "clock/refresh.h"
#include "clock/reset.h"
#include "clock/tick_pause.h"
#include "core/default_layout.h"

namespace quorvel {

// An entry's index is the item number that Choose and the check marks use, so this order must
// match ContextMenuItem: "背景" is entry 12, which is kSquareItem.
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

ContextMenu::ContextMenu(Clock& clock)
    : clock_(clock), menu_(clock.toolkit().NewPopupMenu(ContextMenuEntries())) {}

// The pause lasts until Choose returns, so it also covers a dialog or message box the command
// opens. Without a chosen item no command runs.
void ContextMenu::PopupFrom(Window& window) {
  TickPause pause(clock_.tickTimer());
  if (const std::optional<int> chosen = menu_->Popup(window)) Choose(*chosen);
}

// The character items map to positions by subtraction: item 5 less kFirstCharacterItem, 3, is
// position 2, the first time separator.
void ContextMenu::Choose(int item) {
  if (item >= kFirstCharacterItem && item <= kLastCharacterItem) {
    ToggleCharacter(item - kFirstCharacterItem);
    return;
  }
  switch (item) {
    case kResetItem: Reset(); break;
    case kSquareItem: ToggleSquare(); break;
    case kAboutItem: clock_.ShowAboutWindow(); break;
    case kExitItem: ExitClockFromMenu(clock_); break;
    // Separators and the submenu's own entry have no command.
    default: break;
  }
}

void ContextMenu::Reset() {
  if (clock_.toolkit().ShowMessageBox(kConfirmResetText, MessageButtons::kYesNo) ==
      MessageAnswer::kYes) {
    ResetToDefaults(clock_);
  }
}

void ContextMenu::ToggleCharacter(int position) {
  if (!CharacterChecked(position)) {
    clock_.SetCharacterShown(position, true);
  } else {
    // The marks are counted, not the characters' states: the last one ticked stays.
    int ticked = 0;
    // The clicked item is still ticked here and counts itself, so a total of 1 means it is the
    // last one and the request is refused.
    for (int i = 0; i < kCharacterCount; ++i) ticked += CharacterChecked(i) ? 1 : 0;
    if (ticked > 1) {
      clock_.SetCharacterShown(position, false);
    } else {
      clock_.toolkit().ShowMessageBox(kRefuseHideAllText, MessageButtons::kOk);
    }
  }
  // The next tick shows or hides the character.
  clock_.RaiseCharacters();
}

// Unlike a character, which waits for the next tick, the square is refreshed at once, and the
// characters are then raised above it.
void ContextMenu::ToggleSquare() {
  clock_.SetSquareShown(!SquareChecked());
  Refresh(clock_);
  clock_.RaiseCharacters();
}

// Positions run from 0 to 7; 8 would name the submenu's separator.
bool ContextMenu::CharacterChecked(int position) const {
  return menu_->Checked(kFirstCharacterItem + position);
}

// Changes the mark alone. Clock::SetCharacterShown keeps the mark and the wanted state together,
// so the commands go through it.
void ContextMenu::SetCharacterChecked(int position, bool checked) {
  menu_->SetChecked(kFirstCharacterItem + position, checked);
}

bool ContextMenu::SquareChecked() const { return menu_->Checked(kSquareItem); }

void ContextMenu::SetSquareChecked(bool checked) { menu_->SetChecked(kSquareItem, checked); }

}  // namespace quorvel
