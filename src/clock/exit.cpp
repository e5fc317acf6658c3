// SPDX-License-Identifier: MIT
#include "clock/exit.h"

#include "clock/clock.h"
#include "clock/host_window.h"
#include "clock/settings_file.h"
#include "clock/tick_timer.h"
#include "core/default_layout.h"
#include "core/settings_schema.h"

namespace quorvel {
namespace {

enum class SaveFailureTold { kToStarter, kToUser };
// Whether the windows can still be reached: once the display has gone nothing may be asked of
// them, and no event may run.
enum class Display { kThere, kGone };

// The square's four keys; with the display there it is hidden first and unloaded after. The
// clock stops with it.
void SaveSquare(Clock& clock, Display display) {
  if (!clock.SquareLoaded()) return;
  Window& square = clock.square();
  if (display == Display::kThere) square.SetVisible(false);
  WriteSettings(clock.toolkit(),
                SaveBackgroundSettings({square.Left(), square.Top(), square.BackColour(),
                                        clock.state().backgroundShown}));
  clock.tickTimer().SetEnabled(false);
  if (display == Display::kThere) clock.UnloadSquare();
}

// A character's ten keys, its window unloaded after while the display is there; one the
// start-up has not placed saves nothing.
void SaveCharacter(Clock& clock, int position, Display display) {
  if (!clock.CharacterLoaded(position)) return;
  const Character& character = clock.character(position);
  if (character.position) {
    const Window& window = clock.characterWindow(position);
    WriteSettings(clock.toolkit(),
                  SaveCharacterSettings(*character.position, {window.Left(), window.Top(),
                                                              character.style, character.shown}));
  }
  if (display == Display::kThere) clock.UnloadCharacter(position);
}

// The square saves first, then the characters in order, pending events run before each while
// the display is there; the 84 writes reach the file as one. True when they did.
bool SaveEveryWindow(Clock& clock, Display display) {
  SettingsSave save(clock.toolkit());
  SaveSquare(clock, display);
  for (int i = 0; i < kCharacterCount; ++i) {
    if (display == Display::kThere) clock.toolkit().DoEvents();
    SaveCharacter(clock, i, display);
  }
  return save.Finish();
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
  // The drag setting goes back once every window has been saved.
  if (!SaveEveryWindow(clock, Display::kThere)) {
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

void EndClockWithoutDisplay(Clock& clock) {
  Toolkit& toolkit = clock.toolkit();
  const bool saved = SaveEveryWindow(clock, Display::kGone);
  clock.host().RestoreDragSetting();
  toolkit.TellStarter(DisplayGoneLine(SettingsWriteFile(toolkit), saved));
  toolkit.EndProgram();
}

std::string SaveFailedMessage(const std::string& file) {
  return "設定を保存できませんでした。\n" + file;
}

std::string SaveFailedLine(const std::string& file) {
  return "Quorvel: the settings could not be saved to " + file;
}

std::string DisplayGoneLine(const std::string& file, bool saved) {
  return std::string("Quorvel: the display went away; the settings ") +
         (saved ? "were saved to " : "could not be saved to ") + file;
}

}  // namespace quorvel
