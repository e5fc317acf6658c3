#include "clock/exit_program.h"

#include "clock/default_layout.h"
#include "clock/program.h"
#include "clock/settings_file.h"
#include "forms/frm_bg.h"
#include "forms/frm_hms.h"
#include "forms/frm_main.h"
#include "forms/frm_menu.h"
#include "forms/frm_version.h"

namespace quorvel {

void ExitProgram(Program& program) {
  Toolkit& toolkit = program.toolkit();
  // No step loads a window: only those still open are hidden and unloaded.
  program.frmMain().Timer1().SetEnabled(false);
  if (FrmVersion* about = program.OpenAboutWindow()) about->window().SetVisible(false);
  program.frmMain().window().SetVisible(false);
  if (program.BackgroundLoaded()) program.frmBG().window().SetVisible(false);
  for (int i = 0; i < kCharacterCount; ++i) {
    toolkit.DoEvents();
    if (program.CharacterLoaded(i)) program.CharWindows(i).window().SetVisible(false);
  }

  if (FrmVersion* about = program.OpenAboutWindow()) about->Unload();
  // The square saves first, then the characters in index order, then the drag setting goes
  // back once every window has been saved. The 84 writes reach the file as one.
  {
    const SettingsSave save(toolkit);
    if (program.BackgroundLoaded()) program.frmBG().Unload();
    for (int i = 0; i < kCharacterCount; ++i) {
      toolkit.DoEvents();
      if (program.CharacterLoaded(i)) program.CharWindows(i).Unload();
    }
  }
  program.frmMain().Unload();
  program.UnloadMenu();
  toolkit.EndProgram();
}

}  // namespace quorvel
