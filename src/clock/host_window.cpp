#include "clock/host_window.h"

#include "clock/character_window.h"
#include "clock/clock.h"
#include "clock/context_menu.h"
#include "clock/exit.h"
#include "clock/refresh.h"
#include "clock/rescue.h"
#include "clock/settings_file.h"
#include "core/settings_schema.h"

namespace quorvel {

HostWindow::HostWindow(Clock& clock) : clock_(clock) {
  Toolkit& toolkit = clock_.toolkit();
  WindowOptions options;
  options.kind = WindowKind::kMain;
  options.caption = "MakeRGN";
  window_ = toolkit.NewWindow(options, *this);
  timer_ = std::make_unique<quorvel::Timer>(toolkit, kTickMilliseconds, true, *this);
  canvas_ = toolkit.NewPictureBox();
}

void HostWindow::Load() {
  Toolkit& toolkit = clock_.toolkit();
  ClockState& state = clock_.state();

  state.layoutOrigin = LayoutOrigin(toolkit.ScreenWidth());
  window_->SetVisible(false);

  savedDragSetting = toolkit.DragFullWindows();
  toolkit.SetDragFullWindows(1);

  // Stopped before the first point where pending events run, so no tick interrupts the build.
  timer_->SetEnabled(false);

  for (int i = 0; i < kCharacterCount; ++i) LoadCharacter(i);
  ShowAllIfNoneShown();

  state.backgroundShown = LoadBackgroundSettings(state.layoutOrigin, [&](const std::string& key) {
                            return ReadSetting(toolkit, key);
                          }).shown;
  clock_.menu().SetBackgroundChecked(state.backgroundShown);

  // Renders all eight (nothing is shown yet) and, on its first look, loads the square.
  Refresh(clock_);
  // The glyphs' shapes are known now: a layout no screen shows comes back before it shows.
  BringBackIfLost(clock_);

  // Shows even the hidden characters; the first tick hides them again.
  for (int i = 0; i < kCharacterCount; ++i) clock_.character(i).window().SetTopmost();

  timer_->SetEnabled(true);
}

void HostWindow::LoadCharacter(int position) {
  Toolkit& toolkit = clock_.toolkit();
  CharacterWindow& character = clock_.character(position);
  const CharacterSettings settings =
      LoadCharacterSettings(position, clock_.state().layoutOrigin,
                            [&](const std::string& key) { return ReadSetting(toolkit, key); });
  character.window().Move(settings.left, settings.top);
  character.style = settings.style;
  character.shown = settings.shown;
  clock_.menu().SetCharacterChecked(position, character.shown);
  character.position = position;
}

// A file that hides every character would leave nothing to right-click, and no way back: it is
// mended as the reset would show them, all eight.
void HostWindow::ShowAllIfNoneShown() {
  for (int i = 0; i < kCharacterCount; ++i) {
    if (clock_.character(i).shown) return;
  }
  for (int i = 0; i < kCharacterCount; ++i) {
    clock_.character(i).shown = true;
    clock_.menu().SetCharacterChecked(i, true);
  }
}

void HostWindow::QueryUnload() {
  // A setting that could not be read is not known to have been off: it is left as it is.
  if (savedDragSetting) clock_.toolkit().SetDragFullWindows(*savedDragSetting);
}

void HostWindow::Unload() {
  QueryUnload();
  window_->Unload();
}

// The hidden window hears of the end of the session too, and of the display going away: the
// clock saves and ends.
void HostWindow::CloseRequested(UnloadReason reason) {
  if (reason == UnloadReason::kDisplayGone) {
    EndClockWithoutDisplay(clock_);
  } else {
    ExitClock(clock_);
  }
}

// Glyphs on a screen whose resolution changed are drawn for it before the clock looks whether
// any of it still shows.
void HostWindow::ScreensChanged() {
  Refresh(clock_);
  BringBackIfLost(clock_);
}

void HostWindow::Timer() {
  timer_->SetEnabled(false);
  Refresh(clock_);
  timer_->SetEnabled(true);
}

}  // namespace quorvel
