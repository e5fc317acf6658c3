// SPDX-License-Identifier: MIT
// The clock's tick timer: Enabled and Interval as the clock uses them, its ticks aimed at the
// wall clock's grid. A tick that can change nothing is left out: while nothing has started the
// timer since the last tick but the tick itself, the next one comes at the next whole second.
// Every handler that changes what a tick would show starts the timer again when it is done (the
// pause around its modal work), so its change still shows within one interval.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace quorvel {

class TickTimer {
 public:
  TickTimer(Toolkit& toolkit, int intervalMs, bool enabled, TimerEvents& events);
  TickTimer(const TickTimer&) = delete;
  TickTimer& operator=(const TickTimer&) = delete;

  bool Enabled() const { return enabled_; }
  // False stops the timer; True starts it for the next tick due.
  void SetEnabled(bool enabled);
  // Stops the timer for the rest of the program: the clock is ending, and nothing that was
  // paused on the way there may start it again.
  void StopForGood();
  int interval() const { return interval_; }
  // The system timer the ticks come from.
  WallClockTimer& wallClockTimer() { return *timer_; }

 private:
  struct Relay : TimerEvents {
    explicit Relay(TickTimer& owner) : owner(owner) {}
    void TimerFired() override { owner.Fired(); }
    TickTimer& owner;
  };

  void Fired();
  void Aim();

  Toolkit& toolkit_;
  TimerEvents& events_;
  const int interval_;
  Relay relay_{*this};
  std::unique_ptr<WallClockTimer> timer_;
  bool enabled_ = false;
  bool stoppedForGood_ = false;
  bool somethingHappened_ = true;
  int ticksRunning_ = 0;
  int starts_ = 0;
};

}  // namespace quorvel
