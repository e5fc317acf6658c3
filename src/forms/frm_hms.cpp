/*
 * Runs one character's window: it passes presses to the shared move code, lets a double click
 * change the font, and saves the character's settings at the end. The style lives in the public
 * members, which are filled from outside after construction, while the place is held by the window
 * itself. The font dialog leaves its choice in the program's shared state, from where it is copied
 * into the members before the clock is refreshed.
 */
#include "forms/frm_hms.h"

#include "clock/conversions.h"
#include "clock/exit_program.h"
#include "clock/font_dialog.h"
#include "clock/moves.h"
#include "clock/program.h"
#include "clock/render.h"
#include "clock/settings_file.h"
#include "clock/settings_keys.h"
#include "forms/frm_main.h"

namespace quorvel {

FrmHMS::FrmHMS(Program& program) : program_(program) {
  WindowOptions options;
  options.kind = WindowKind::kCharacter;
  options.backColor = kCharacterWindowColour;
  options.width = kCharacterWindowWidth;
  options.height = kCharacterWindowHeight;
  options.showInTaskbar = false;
  window_ = program_.toolkit().NewWindow(options, *this);
}

void FrmHMS::MouseDown(int button, int shift, float x, float y) {
  // nIndex counts from 1, while the program's windows and the setting keys count from 0.
  const int index = nIndex - 1;
  PressClockWindow(program_, program_.CharWindows(index).window(), index, button, shift, x, y);
}

void FrmHMS::DblClick() {
  Timer& timer = program_.frmMain().Timer1();
  timer.SetEnabled(false);
  // The members go in as the current style. The choice comes back through the program's state and
  // not through these arguments, so on any answer but kFontChosen the members stay as they were.
  const int chosen = ShowFontDialog(program_, *window_, nFontName, nColor, nFontSize, nFontBold,
                                    nFontItalic, nFontStrikethrough, nFontUnderline);
  if (chosen == kFontChosen) {
    const ModuleState& state = program_.state();
    nFontName = state.SelFontName;
    nFontSize = state.SelFontSize;
    nFontBold = state.SelFontBold;
    nFontItalic = state.SelFontItalic;
    nFontStrikethrough = state.SelFontStrikethrough;
    nFontUnderline = state.SelFontUnderline;
    nColor = state.SelColor;
    // Emptied before the refresh because the character may still be the same one while its style
    // has changed; its text alone would not show that it needs rendering.
    program_.state().CharShown[nIndex - 1].clear();
    RefreshClock(program_);
  }
  // Reached after a choice and a cancel alike, so the clock runs on either way.
  timer.SetEnabled(true);
  program_.toolkit().DoEvents();
  RaiseCharacters(program_);
}

// Closing any window of the clock from outside (its close command, the end of the session)
// ends the whole clock the way its exit command does, so every window is saved.
void FrmHMS::CloseRequested(UnloadReason) { ExitProgram(program_); }

void FrmHMS::QueryUnload() {
  // With nIndex at 0 the digit would be -1, which belongs to no character's keys.
  if (nIndex < 1) return;
  const int digit = nIndex - 1;
  Toolkit& toolkit = program_.toolkit();
  auto write = [&](const char* base, const std::string& value) {
    WriteSetting(toolkit, kSettingsSection, keys::ForCharacter(base, digit), value);
  };
  // The place is read from the live window, so this has to run before the window is unloaded; the
  // values from the name on come from the members.
  write(keys::kX, SingleToText(window_->Left()));
  write(keys::kY, SingleToText(window_->Top()));
  write(keys::kName, nFontName);
  write(keys::kSize, Int32ToText(nFontSize));
  write(keys::kBold, BoolToText(nFontBold));
  write(keys::kItalic, BoolToText(nFontItalic));
  write(keys::kStrikethrough, BoolToText(nFontStrikethrough));
  write(keys::kUnderline, BoolToText(nFontUnderline));
  write(keys::kColor, Int32ToText(nColor));
  write(keys::kDisplay, BoolToText(nDisplay));
}

void FrmHMS::Unload() {
  if (!loaded_) return;
  // Saving comes first, while the window can still tell its place. Clearing `loaded_` afterwards
  // makes a repeated call do nothing.
  QueryUnload();
  window_->Unload();
  loaded_ = false;
}

}  // namespace quorvel
