/*
 * Builds the clock's context menu and turns the chosen entry into a command on the program. A
 * popup stops the clock's timer, waits for a choice and hands its index to Click, which passes it
 * to one handler. Handlers decide by the menu's own check marks and copy a change to the character
 * windows or the program state, so mark and state have to change together.
 */
#include "forms/frm_menu.h"

#include "clock/default_layout.h"
#include "clock/exit_program.h"
#include "clock/moves.h"
#include "clock/program.h"
#include "clock/render.h"
#include "clock/reset.h"
#include "forms/frm_hms.h"
#include "forms/frm_main.h"

namespace quorvel {

// The position in this list is the entry's index, so it must stay in step with MenuEntryIndex: the
// eight characters stand at 3 to 10, the background at 12, the last entry at 16.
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
    : program_(program), menu_(program.toolkit().NewPopupMenu(ContextMenuEntries())) {}

void FrmMenu::PopupFrom(Window& window) {
  Timer& timer = program_.frmMain().Timer1();
  timer.SetEnabled(false);
  if (std::optional<int> chosen = menu_->Popup(window)) Click(*chosen);
  // Runs after a dismissed menu too, but not after kMenuEnd, whose handler does not return.
  timer.SetEnabled(true);
}

void FrmMenu::Click(int entry) {
  // Entry 5, for example, becomes character index 2. Separators and the submenu's own entry match
  // nothing here and do nothing.
  if (entry >= kMenuDisplayFirst && entry <= kMenuDisplayLast) {
    mdisplay_Click(entry - kMenuDisplayFirst);
    return;
  }
  switch (entry) {
    case kMenuReset: mINIT_Click(); break;
    case kMenuDisplayBackground: mdisplayb_Click(); break;
    case kMenuVersion: mver_Click(); break;
    case kMenuEnd: mend_Click(); break;
    default: break;
  }
}

void FrmMenu::mINIT_Click() {
  if (program_.toolkit().ShowMessageBox(kConfirmResetText, MessageButtons::kYesNo) ==
      kAnswerYes) {
    ResetToDefaults(program_);
  }
}

void FrmMenu::mdisplay_Click(int index) {
  FrmHMS& character = program_.CharWindows(index);
  if (!mdisplayChecked(index)) {
    SetMdisplayChecked(index, true);
    character.nDisplay = true;
  } else {
    // The marks are counted, not the characters' states: the last one ticked stays.
    int ticked = 0;
    // The clicked character is still ticked and counts itself, so a sum of 2 lets it go and a sum
    // of 1 means it is the last.
    for (int i = 0; i < kCharacterCount; ++i) ticked += mdisplayChecked(i) ? 1 : 0;
    if (ticked > 1) {
      SetMdisplayChecked(index, false);
      character.nDisplay = false;
    } else {
      program_.toolkit().ShowMessageBox(kRefuseHideAllText, MessageButtons::kOk);
    }
  }
  // The next tick shows or hides the character.
  RaiseCharacters(program_);
}

void FrmMenu::mdisplayb_Click() {
  // The new value comes from the mark and is written to both mark and state before the refresh, so
  // the two agree.
  const bool show = !mdisplaybChecked();
  SetMdisplaybChecked(show);
  program_.state().ShowBackground = show;
  RefreshClock(program_);
  RaiseCharacters(program_);
}

void FrmMenu::mver_Click() { program_.ShowAboutWindow(); }

void FrmMenu::mend_Click() { ExitProgram(program_); }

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
