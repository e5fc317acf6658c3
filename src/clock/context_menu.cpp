#include "clock/context_menu.h"

#include "clock/character_window.h"
#include "clock/clock.h"
#include "clock/exit.h"
#include "clock/host_window.h"
#include "clock/moves.h"
#include "clock/refresh.h"
#include "clock/reset.h"
#include "core/default_layout.h"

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

ContextMenu::ContextMenu(Clock& clock)
    : clock_(clock), menu_(clock.toolkit().NewPopupMenu(ContextMenuEntries())) {}

void ContextMenu::PopupFrom(Window& window) {
  Timer& timer = clock_.host().tickTimer();
  timer.SetEnabled(false);
  if (const std::optional<int> chosen = menu_->Popup(window)) Choose(*chosen);
  timer.SetEnabled(true);
}

void ContextMenu::Choose(int item) {
  if (item >= kFirstCharacterItem && item <= kLastCharacterItem) {
    ToggleCharacter(item - kFirstCharacterItem);
    return;
  }
  switch (item) {
    case kResetItem: Reset(); break;
    case kBackgroundItem: ToggleBackground(); break;
    case kAboutItem: clock_.ShowAboutWindow(); break;
    case kExitItem: ExitClockFromMenu(clock_); break;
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
  CharacterWindow& character = clock_.character(position);
  if (!CharacterChecked(position)) {
    SetCharacterChecked(position, true);
    character.shown = true;
  } else {
    // The marks are counted, not the characters' states: the last one ticked stays.
    int ticked = 0;
    for (int i = 0; i < kCharacterCount; ++i) ticked += CharacterChecked(i) ? 1 : 0;
    if (ticked > 1) {
      SetCharacterChecked(position, false);
      character.shown = false;
    } else {
      clock_.toolkit().ShowMessageBox(kRefuseHideAllText, MessageButtons::kOk);
    }
  }
  // The next tick shows or hides the character.
  RaiseCharacters(clock_);
}

void ContextMenu::ToggleBackground() {
  const bool show = !BackgroundChecked();
  SetBackgroundChecked(show);
  clock_.state().backgroundShown = show;
  Refresh(clock_);
  RaiseCharacters(clock_);
}

bool ContextMenu::CharacterChecked(int position) const {
  return menu_->Checked(kFirstCharacterItem + position);
}

void ContextMenu::SetCharacterChecked(int position, bool checked) {
  menu_->SetChecked(kFirstCharacterItem + position, checked);
}

bool ContextMenu::BackgroundChecked() const { return menu_->Checked(kBackgroundItem); }

void ContextMenu::SetBackgroundChecked(bool checked) {
  menu_->SetChecked(kBackgroundItem, checked);
}

}  // namespace quorvel
