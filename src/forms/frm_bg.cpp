/*
 * Runs the background square from creation to saving. The constructor only makes the window; Load
 * then gives it size, place and colour from the settings file and raises it. While it runs, a
 * press goes to the shared move code and a double click to the colour dialog, with the main form's
 * timer stopped meanwhile. A close request ends the whole program, and Unload writes the values
 * back before it lets the window go.
 */
#include "forms/frm_bg.h"

#include "clock/colour_dialog.h"
#include "clock/conversions.h"
#include "clock/exit_program.h"
#include "clock/load_rules.h"
#include "clock/moves.h"
#include "clock/program.h"
#include "clock/settings_file.h"
#include "clock/settings_keys.h"
#include "forms/frm_main.h"

namespace quorvel {

FrmBG::FrmBG(Program& program) : program_(program) {
  WindowOptions options;
  options.kind = WindowKind::kBackground;
  options.showInTaskbar = false;
  window_ = program_.toolkit().NewWindow(options, *this);
}

void FrmBG::Load() {
  Toolkit& toolkit = program_.toolkit();
  // The size is set in twips but meant in pixels: at 15 twips per pixel, 64 pixels make 960 twips.
  window_->SetWidth(toolkit.TwipsPerPixelX() * kBackgroundPixels);
  window_->SetHeight(toolkit.TwipsPerPixelY() * kBackgroundPixels);
  auto read = [&](const char* base) {
    return ReadSetting(toolkit, kSettingsSection, keys::ForBackground(base));
  };
  window_->SetLeft(LoadBackgroundLeft(read(keys::kX), program_.state().BaseX));
  window_->SetTop(LoadBackgroundTop(read(keys::kY)));
  window_->SetBackColor(LoadColour(read(keys::kColor), kBackgroundRow));
  window_->SetTopmost();
}

void FrmBG::MouseDown(int button, int shift, float x, float y) {
  PressClockWindow(program_, *window_, kBackgroundWindow, button, shift, x, y);
}

void FrmBG::DblClick() {
  Timer& timer = program_.frmMain().Timer1();
  // The timer stands still until the dialog has closed and its answer is applied, so no tick
  // refreshes the clock in between.
  timer.SetEnabled(false);
  program_.toolkit().DoEvents();
  const Colour chosen = ShowColorDialog(program_, *window_, window_->BackColor());
  // The answer is stored even when it is negative; only the window's colour is guarded.
  program_.state().SelColor = chosen;
  // A failed dialog changes nothing, like a cancel: neither answer is a colour.
  if (chosen >= 0) window_->SetBackColor(chosen);
  timer.SetEnabled(true);
  program_.toolkit().DoEvents();
  RaiseCharacters(program_);
}

void FrmBG::CloseRequested(UnloadReason) { ExitProgram(program_); }

void FrmBG::QueryUnload() {
  window_->SetVisible(false);
  Toolkit& toolkit = program_.toolkit();
  auto write = [&](const char* base, const std::string& value) {
    WriteSetting(toolkit, kSettingsSection, keys::ForBackground(base), value);
  };
  write(keys::kX, SingleToText(window_->Left()));
  write(keys::kY, SingleToText(window_->Top()));
  write(keys::kColor, Int32ToText(window_->BackColor()));
  // The flag comes from the program's state, since the window itself was hidden at the top of this
  // method and its visibility no longer tells the user's choice.
  write(keys::kDisplay, BoolToText(program_.state().ShowBackground));
  program_.frmMain().Timer1().SetEnabled(false);
}

void FrmBG::Unload() {
  // A second call ends here, so nothing is saved again from a window already unloaded.
  if (!loaded_) return;
  QueryUnload();
  window_->Unload();
  loaded_ = false;
}

}  // namespace quorvel
