#include "clock/exit.h"

#include "clock/about_window.h"
#include "clock/background_square.h"
#include "clock/character_window.h"
#include "clock/clock.h"
#include "clock/host_window.h"
#include "clock/settings_file.h"
#include "core/default_layout.h"

namespace quorvel {
namespace {

enum class SaveFailureTold { kToStarter, kToUser };

void EndClock(Clock& clock, SaveFailureTold told) {
  Toolkit& toolkit = clock.toolkit();
  // No step loads a window: only those still open are hidden and unloaded.
  clock.host().tickTimer().SetEnabled(false);
  if (AboutWindow* about = clock.OpenAboutWindow()) about->window().SetVisible(false);
  clock.host().window().SetVisible(false);
  if (clock.BackgroundLoaded()) clock.background().window().SetVisible(false);
  for (int i = 0; i < kCharacterCount; ++i) {
    toolkit.DoEvents();
    if (clock.CharacterLoaded(i)) clock.character(i).window().SetVisible(false);
  }

  if (AboutWindow* about = clock.OpenAboutWindow()) about->Unload();
  // The square saves first, then the characters in order, then the drag setting goes back once
  // every window has been saved. The 84 writes reach the file as one.
  bool saved = false;
  {
    SettingsSave save(toolkit);
    if (clock.BackgroundLoaded()) clock.background().Unload();
    for (int i = 0; i < kCharacterCount; ++i) {
      toolkit.DoEvents();
      if (clock.CharacterLoaded(i)) clock.character(i).Unload();
    }
    saved = save.Finish();
  }
  if (!saved) {
    const std::string file = SettingsWriteFile(toolkit);
    if (told == SaveFailureTold::kToUser)
      toolkit.ShowMessageBox(SaveFailedMessage(file), MessageButtons::kOk);
    else
      toolkit.TellStarter(SaveFailedLine(file));
  }
  clock.host().Unload();
  clock.UnloadMenu();
  toolkit.EndProgram();
}

}  // namespace

void ExitClock(Clock& clock) { EndClock(clock, SaveFailureTold::kToStarter); }

void ExitClockFromMenu(Clock& clock) { EndClock(clock, SaveFailureTold::kToUser); }

std::string SaveFailedMessage(const std::string& file) {
  return "設定を保存できませんでした。\n" + file;
}

std::string SaveFailedLine(const std::string& file) {
  return "Quorvel: the settings could not be saved to " + file;
}

}  // namespace quorvel
