// The hidden host window: it holds the clock's tick timer and the off-screen canvas every glyph
// is printed into, and its Load builds the whole clock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "clock/timer.h"
#include "platform/platform.h"

namespace quorvel {

class Clock;

constexpr int kTickMilliseconds = 200;

class HostWindow : public WindowEvents, public TimerEvents {
 public:
  explicit HostWindow(Clock& clock);

  // The start-up: reads the settings, builds the windows, renders them and starts the clock.
  void Load();
  // Puts the system drag setting back as it was before the start.
  void QueryUnload();
  void Unload();
  void CloseRequested(UnloadReason reason) override;
  // A screen came, went or changed: a clock that none shows any more is brought back.
  void ScreensChanged() override;
  // The tick: the timer is stopped while the clock refreshes, so ticks never overlap.
  void TimerFired() override;

  Window& window() { return *window_; }
  quorvel::Timer& tickTimer() { return *timer_; }
  PictureBox& glyphCanvas() { return *canvas_; }

  // The drag setting as it was before the start (nonzero is on); none when it could not be
  // read.
  std::optional<std::int32_t> savedDragSetting;

 private:
  void LoadCharacter(int position);
  void ShowAllIfNoneShown();

  Clock& clock_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<quorvel::Timer> timer_;
  std::unique_ptr<PictureBox> canvas_;
};

}  // namespace quorvel
