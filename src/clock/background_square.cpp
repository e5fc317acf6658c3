/*
 * Shows a coloured square behind the characters and keeps its place and colour from one run to the
 * next. Load brings the saved settings to the window, and Unload writes them back before the
 * window goes. In between, the window itself holds the position and colour, while the clock's
 * state holds whether the square is shown.
 */
#include "clock/background_square.h"

#include "clock/clock.h"
#include "clock/colour_dialog.h"
#include "clock/exit.h"
#include "clock/host_window.h"
#include "clock/moves.h"
#include "clock/settings_file.h"
#include "core/default_layout.h"
#include "core/settings_schema.h"

namespace quorvel {

BackgroundSquare::BackgroundSquare(Clock& clock) : clock_(clock) {
  WindowOptions options;
  options.kind = WindowKind::kBackground;
  window_ = clock_.toolkit().NewWindow(options, *this);
}

void BackgroundSquare::Load() {
  Toolkit& toolkit = clock_.toolkit();
  window_->SetWidth(kBackgroundSide);
  window_->SetHeight(kBackgroundSide);
  const BackgroundSettings settings =
      LoadBackgroundSettings(clock_.state().layoutOrigin,
                             [&](const std::string& key) { return ReadSetting(toolkit, key); });
  window_->SetLeft(settings.left);
  window_->SetTop(settings.top);
  window_->SetBackColour(settings.colour);
  window_->SetTopmost();
}

void BackgroundSquare::MouseDown(int button, int shift, float x, float y) {
  PressClockWindow(clock_, *window_, kBackgroundSquare, button, shift, x, y);
}

void BackgroundSquare::DblClick() {
  Timer& timer = clock_.host().tickTimer();
  timer.SetEnabled(false);
  clock_.toolkit().DoEvents();
  const DialogAnswer<Colour> answer = ChooseColour(clock_, *window_, window_->BackColour());
  // A failed dialog changes nothing, like a cancel.
  if (answer.outcome == DialogOutcome::kChosen) window_->SetBackColour(answer.value);
  // Reached after a cancel or a failed dialog too; otherwise the clock would stay stopped.
  timer.SetEnabled(true);
  clock_.toolkit().DoEvents();
  RaiseCharacters(clock_);
}

void BackgroundSquare::CloseRequested(UnloadReason) { ExitClock(clock_); }

void BackgroundSquare::ScreensChanged() { clock_.host().ScreensChanged(); }

void BackgroundSquare::QueryUnload() {
  window_->SetVisible(false);
  // The window is already hidden here, so the shown setting comes from the clock's state, not from
  // the window.
  WriteSettings(clock_.toolkit(),
                SaveBackgroundSettings({window_->Left(), window_->Top(), window_->BackColour(),
                                        clock_.state().backgroundShown}));
  clock_.host().tickTimer().SetEnabled(false);
}

void BackgroundSquare::Unload() {
  if (!loaded_) return;
  // Must come before the window is unloaded, since saving reads the position and colour from it.
  QueryUnload();
  window_->Unload();
  loaded_ = false;
}

}  // namespace quorvel
