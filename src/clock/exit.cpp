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
enum class Display { kThere, kGone };

// The square saves first, then the characters in order; the 84 writes reach the file as one.
// With the display there each window is unloaded, its unload handler saving it, once pending
// events have run; with it gone only the handlers run, on the places the windows last had.
bool SaveEveryWindow(Clock& clock, Display display) {
  Toolkit& toolkit = clock.toolkit();
  const bool there = display == Display::kThere;
  SettingsSave save(toolkit);
  if (clock.BackgroundLoaded()) {
    if (there) {
      clock.background().Unload();
    } else {
      clock.background().QueryUnload();
    }
  }
  for (int i = 0; i < kCharacterCount; ++i) {
    if (there) toolkit.DoEvents();
    if (!clock.CharacterLoaded(i)) continue;
    if (there) {
      clock.character(i).Unload();
    } else {
      clock.character(i).QueryUnload();
    }
  }
  return save.Finish();
}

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
  // The drag setting goes back once every window has been saved.
  if (!SaveEveryWindow(clock, Display::kThere)) {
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

void EndClockWithoutDisplay(Clock& clock) {
  Toolkit& toolkit = clock.toolkit();
  const bool saved = SaveEveryWindow(clock, Display::kGone);
  clock.host().QueryUnload();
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
