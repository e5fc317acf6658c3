#include "clock/reset.h"

#include "clock/default_layout.h"
#include "clock/moves.h"
#include "clock/program.h"
#include "clock/render.h"
#include "forms/frm_bg.h"
#include "forms/frm_hms.h"
#include "forms/frm_main.h"
#include "forms/frm_menu.h"

namespace quorvel {

void ResetToDefaults(Program& program) {
  ModuleState& state = program.state();
  Timer& timer = program.frmMain().Timer1();
  timer.SetEnabled(false);

  state.ShowBackground = true;
  program.frmMenu().SetMdisplaybChecked(true);
  Window& background = program.frmBG().window();
  const LayoutRow& square = kDefaultLayout[kBackgroundRow];
  background.SetLeft(static_cast<float>(state.BaseX) + square.xOffset);
  background.SetTop(square.y);
  background.SetBackColor(square.colour);

  for (int i = 0; i < kCharacterCount; ++i) {
    program.frmMenu().SetMdisplayChecked(i, true);
    FrmHMS& character = program.CharWindows(i);
    const LayoutRow& row = kDefaultLayout[i];
    character.window().Move(static_cast<float>(state.BaseX) + row.xOffset, row.y);
    character.nFontBold = kDefaultBold;
    character.nFontItalic = false;
    character.nFontName = kDefaultFontName;
    character.nFontSize = row.size;
    character.nFontStrikethrough = false;
    character.nFontUnderline = false;
    character.nColor = row.colour;
    character.nDisplay = true;
    state.CharShown[i].clear();
    character.nIndex = i + 1;
  }

  program.toolkit().DoEvents();
  RefreshClock(program);
  RaiseCharacters(program);
  timer.SetEnabled(true);
}

}  // namespace quorvel
