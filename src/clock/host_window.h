// SPDX-License-Identifier: MIT
// The hidden host window: its Load builds the whole clock, its tick refreshes it, and it puts
// the system drag setting back at the end.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/platform.h"

namespace quorvel {

class Clock;

class HostWindow : public WindowEvents, public TimerEvents {
 public:
  explicit HostWindow(Clock& clock);

  // The start-up: reads the settings, builds the windows, renders them and starts the clock.
  void Load();
  // Puts the system drag setting back as it was before the start, then destroys the window.
  void Unload();
  void RestoreDragSetting();
  void CloseRequested(UnloadReason reason) override;
  // A screen came, went or changed: a clock that none shows any more is brought back.
  void ScreensChanged() override;
  // The tick: the timer is stopped while the clock refreshes, so ticks never overlap.
  void TimerFired() override;

  Window& window() { return *window_; }

  // The drag setting as it was before the start (nonzero is on); none when it could not be
  // read.
  std::optional<std::int32_t> savedDragSetting;

 private:
  void LoadCharacter(int position);
  void ShowAllIfNoneShown();

  Clock& clock_;
  std::unique_ptr<Window> window_;
};

}  // namespace quorvel
