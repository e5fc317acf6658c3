// SPDX-License-Identifier: MIT
// A wall-clock timer of the headless toolkit: it never fires by itself; a test fires it, and
// moves the toolkit's wall clock to its due instant first where the time matters.
#pragma once

#include "platform/platform.h"

namespace quorvel::headless {

class HeadlessToolkit;

class HeadlessTimer : public WallClockTimer {
 public:
  HeadlessTimer(HeadlessToolkit& toolkit, TimerEvents& events);
  ~HeadlessTimer() override;
  void StartAt(WallClockMs due) override;
  void Stop() override { running_ = false; }

  // Delivers the tick if the timer runs; false when it is stopped. It runs once per start.
  bool Fire();
  bool running() const { return running_; }
  // The instant the last start aimed at.
  WallClockMs due() const { return due_; }
  // How often the timer was started so far.
  int starts() const { return starts_; }

 private:
  HeadlessToolkit& toolkit_;
  TimerEvents& events_;
  bool running_ = false;
  WallClockMs due_ = 0;
  int starts_ = 0;
};

}  // namespace quorvel::headless
