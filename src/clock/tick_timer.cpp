// SPDX-License-Identifier: MIT
#include "clock/tick_timer.h"

#include "core/tick_schedule.h"

namespace quorvel {

TickTimer::TickTimer(Toolkit& toolkit, int intervalMs, bool enabled, TimerEvents& events)
    : toolkit_(toolkit),
      events_(events),
      interval_(intervalMs),
      timer_(toolkit.NewWallClockTimer(relay_)) {
  SetEnabled(enabled);
}

void TickTimer::SetEnabled(bool enabled) {
  if (stoppedForGood_) return;
  enabled_ = enabled;
  if (!enabled) {
    timer_->Stop();
    return;
  }
  ++starts_;
  // Any start but the tick's own comes from a handler that may have changed what is shown.
  if (ticksRunning_ == 0) somethingHappened_ = true;
  Aim();
}

void TickTimer::StopForGood() {
  SetEnabled(false);
  stoppedForGood_ = true;
}

void TickTimer::Aim() {
  timer_->StartAt(NextTickDue(toolkit_.WallClock(), interval_, somethingHappened_));
}

void TickTimer::Fired() {
  if (!enabled_) return;
  somethingHappened_ = false;
  const int startsBefore = starts_;
  ++ticksRunning_;
  events_.TimerFired();
  --ticksRunning_;
  // A handler that ran inside the tick started the timer too: the next grid point shows its
  // change.
  if (enabled_ && starts_ - startsBefore > 1) {
    somethingHappened_ = true;
    Aim();
  }
}

}  // namespace quorvel
