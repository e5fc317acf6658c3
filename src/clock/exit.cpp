#include "clock/exit.h"

#include "clock/clock.h"
#include "clock/settings_file.h"
#include "clock/tick_timer.h"
#include "core/default_layout.h"
#include "core/settings_schema.h"

namespace quorvel {
namespace {

enum class SaveFailureTold { kToStarter, kToUser };

// The square's four keys; it is hidden first, and the clock stops with it.
void SaveAndUnloadSquare(Clock& clock) {
  if (!clock.SquareLoaded()) return;
  Window& square = clock.square();
  square.SetVisible(false);
  WriteSettings(clock.toolkit(),
                SaveBackgroundSettings({square.Left(), square.Top(), square.BackColour(),
                                        clock.state().backgroundShown}));
  clock.tickTimer().SetEnabled(false);
  clock.UnloadSquare();
}

// A character's ten keys; one the start-up has not placed saves nothing.
void SaveAndUnloadCharacter(Clock& clock, int position) {
  if (!clock.CharacterLoaded(position)) return;
  const Character& character = clock.character(position);
  if (character.position) {
    const Window& window = clock.characterWindow(position);
    WriteSettings(clock.toolkit(),
                  SaveCharacterSettings(*character.position, {window.Left(), window.Top(),
                                                              character.style, character.shown}));
  }
  clock.UnloadCharacter(position);
}

void EndClock(Clock& clock, SaveFailureTold told) {
  Toolkit& toolkit = clock.toolkit();
  // No step loads a window: only those still open are hidden and unloaded.
  clock.state().ending = true;
  clock.tickTimer().StopForGood();
  if (Window* about = clock.OpenAboutWindow()) about->SetVisible(false);
  clock.hostWindow().SetVisible(false);
  if (clock.SquareLoaded()) clock.square().SetVisible(false);
  for (int i = 0; i < kCharacterCount; ++i) {
    toolkit.DoEvents();
    if (clock.CharacterLoaded(i)) clock.characterWindow(i).SetVisible(false);
  }

  clock.UnloadAboutWindow();
  // The square saves first, then the characters in order, then the drag setting goes back once
  // every window has been saved. The 84 writes reach the file as one.
  bool saved = false;
  {
    SettingsSave save(toolkit);
    SaveAndUnloadSquare(clock);
    for (int i = 0; i < kCharacterCount; ++i) {
      toolkit.DoEvents();
      SaveAndUnloadCharacter(clock, i);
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
  clock.UnloadHost();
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
