// A timer of the headless toolkit: it never fires by itself; a test fires it.
#pragma once

#include "platform/platform.h"

namespace quorvel::headless {

class HeadlessToolkit;

class HeadlessTimer : public Timer {
 public:
  HeadlessTimer(HeadlessToolkit& toolkit, int intervalMs, bool enabled, TimerEvents& events);
  ~HeadlessTimer() override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;

  // Delivers one tick if the timer runs; false when it is stopped.
  bool Fire();
  // The interval it was made with, in milliseconds.
  int interval() const { return interval_; }
  // How often the timer was started (set enabled) so far.
  int starts() const { return starts_; }

 private:
  HeadlessToolkit& toolkit_;
  const int interval_;
  bool enabled_;
  TimerEvents& events_;
  int starts_ = 0;
};

}  // namespace quorvel::headless
