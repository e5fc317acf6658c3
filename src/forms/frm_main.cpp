#include "forms/frm_main.h"

#include "clock/conversions.h"
#include "clock/exit_program.h"
#include "clock/load_rules.h"
#include "clock/program.h"
#include "clock/render.h"
#include "clock/settings_file.h"
#include "clock/settings_keys.h"
#include "forms/frm_hms.h"
#include "forms/frm_menu.h"

namespace quorvel {

FrmMain::FrmMain(Program& program) : program_(program) {
  Toolkit& toolkit = program_.toolkit();
  WindowOptions options;
  options.kind = WindowKind::kMain;
  options.caption = "MakeRGN";
  window_ = toolkit.NewWindow(options, *this);
  timer_ = toolkit.NewTimer(kTickMilliseconds, true, *this);
  picture_ = toolkit.NewPictureBox();
}

void FrmMain::Load() {
  Toolkit& toolkit = program_.toolkit();
  ModuleState& state = program_.state();

  state.BaseX = static_cast<std::int32_t>(RoundHalfEven(toolkit.ScreenWidth() - kBaseXInset));
  window_->SetVisible(false);

  toolkit.GetDragFullWindows(SavedDragFullWindows);
  toolkit.SetDragFullWindows(1);

  // Stopped before the first point where pending events run, so no tick interrupts the build.
  timer_->SetEnabled(false);

  for (int i = 0; i < kCharacterCount; ++i) LoadCharacter(i);

  state.ShowBackground =
      LoadFlagUnlessFalse(ReadSetting(toolkit, kSettingsSection, keys::ForBackground(keys::kDisplay)));
  program_.frmMenu().SetMdisplaybChecked(state.ShowBackground);

  // Renders all eight (nothing is shown yet) and, on its first look, loads the square.
  RefreshClock(program_);

  // Shows even the hidden characters; the first tick hides them again.
  for (int i = 0; i < kCharacterCount; ++i) program_.CharWindows(i).window().SetTopmost();

  timer_->SetEnabled(true);
}

void FrmMain::LoadCharacter(int index) {
  Toolkit& toolkit = program_.toolkit();
  FrmHMS& character = program_.CharWindows(index);
  auto read = [&](const char* base) {
    return ReadSetting(toolkit, kSettingsSection, keys::ForCharacter(base, index));
  };

  const std::string xText = read(keys::kX);
  const std::string yText = read(keys::kY);
  Position position = LoadCharacterPosition(xText, yText, index, program_.state().BaseX);
  character.window().Move(position.left, position.top);

  character.nFontBold = LoadFlagUnlessFalse(read(keys::kBold));
  character.nFontItalic = LoadFlagOnlyIfTrue(read(keys::kItalic));
  character.nFontName = LoadFontName(read(keys::kName));
  character.nFontSize = LoadFontSize(read(keys::kSize), index);
  character.nFontStrikethrough = LoadFlagOnlyIfTrue(read(keys::kStrikethrough));
  character.nFontUnderline = LoadFlagOnlyIfTrue(read(keys::kUnderline));
  character.nColor = LoadColour(read(keys::kColor), index);

  character.nDisplay = LoadFlagUnlessFalse(read(keys::kDisplay));
  program_.frmMenu().SetMdisplayChecked(index, character.nDisplay);

  character.nIndex = index + 1;
}

void FrmMain::QueryUnload() { program_.toolkit().SetDragFullWindows(SavedDragFullWindows); }

void FrmMain::Unload() {
  QueryUnload();
  window_->Unload();
}

// The hidden window hears of the end of the session too: the clock saves and ends.
void FrmMain::CloseRequested(UnloadReason) { ExitProgram(program_); }

void FrmMain::Timer() {
  timer_->SetEnabled(false);
  RefreshClock(program_);
  timer_->SetEnabled(true);
}

}  // namespace quorvel
