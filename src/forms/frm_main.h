// The hidden main window: it hosts the clock's timer and the off-screen picture every glyph is
// printed into, and its Load builds the whole clock.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/platform.h"

namespace quorvel {

class Program;

constexpr int kTickMilliseconds = 200;

class FrmMain : public WindowEvents, public TimerEvents {
 public:
  explicit FrmMain(Program& program);

  // The start-up sequence.
  void Load();
  // Puts the system drag setting back as it was before the start.
  void QueryUnload();
  void Unload();
  void CloseRequested(UnloadReason reason) override;
  // The tick: the timer is stopped while the clock refreshes, so ticks never overlap.
  void Timer() override;

  Window& window() { return *window_; }
  quorvel::Timer& Timer1() { return *timer_; }
  PictureBox& Picture2() { return *picture_; }

  // The drag setting as it was before the start; nonzero is on.
  std::int32_t SavedDragFullWindows = 0;

 private:
  void LoadCharacter(int index);

  Program& program_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<quorvel::Timer> timer_;
  std::unique_ptr<PictureBox> picture_;
};

}  // namespace quorvel
