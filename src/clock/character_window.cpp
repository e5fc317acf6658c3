#include "clock/character_window.h"

#include "clock/clock.h"
#include "clock/exit.h"
#include "clock/font_dialog.h"
#include "clock/host_window.h"
#include "clock/moves.h"
#include "clock/refresh.h"
#include "clock/settings_file.h"
#include "core/default_layout.h"
#include "core/settings_schema.h"

namespace quorvel {

CharacterWindow::CharacterWindow(Clock& clock) : clock_(clock) {
  WindowOptions options;
  options.kind = WindowKind::kCharacter;
  options.backColour = kCharacterWindowColour;
  options.width = kCharacterWindowWidth;
  options.height = kCharacterWindowHeight;
  window_ = clock_.toolkit().NewWindow(options, *this);
}

void CharacterWindow::MouseDown(int button, int shift, float x, float y) {
  if (!position) return;
  PressClockWindow(clock_, *window_, *position, button, shift, x, y);
}

void CharacterWindow::DblClick() {
  Timer& timer = clock_.host().tickTimer();
  timer.SetEnabled(false);
  // A failed dialog changes nothing, like a cancel.
  if (const DialogAnswer<CharacterStyle> answer = ChooseFont(clock_, *window_, style);
      answer.outcome == DialogOutcome::kChosen) {
    style = answer.value;
    if (position) clock_.state().RequestRender(*position);
    Refresh(clock_);
  }
  timer.SetEnabled(true);
  clock_.toolkit().DoEvents();
  RaiseCharacters(clock_);
}

// Closing any window of the clock from outside (its close command, the end of the session)
// ends the whole clock the way its exit command does, so every window is saved.
void CharacterWindow::CloseRequested(UnloadReason) { ExitClock(clock_); }

void CharacterWindow::ScreensChanged() { clock_.host().ScreensChanged(); }

void CharacterWindow::QueryUnload() {
  if (!position) return;
  WriteSettings(clock_.toolkit(),
                SaveCharacterSettings(*position, {window_->Left(), window_->Top(), style, shown}));
}

void CharacterWindow::Unload() {
  if (!loaded_) return;
  QueryUnload();
  window_->Unload();
  loaded_ = false;
}

}  // namespace quorvel
