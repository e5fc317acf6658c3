// SPDX-License-Identifier: MIT
#include "platform/headless/headless_timer.h"

#include "platform/headless/headless_toolkit.h"

namespace quorvel::headless {

HeadlessTimer::HeadlessTimer(HeadlessToolkit& toolkit, TimerEvents& events)
    : toolkit_(toolkit), events_(events) {
  ++toolkit_.liveTimers;
  toolkit_.timer = this;
}

HeadlessTimer::~HeadlessTimer() {
  --toolkit_.liveTimers;
  // A newer timer may have taken this place, and it must stay registered.
  if (toolkit_.timer == this) toolkit_.timer = nullptr;
}

void HeadlessTimer::StartAt(WallClockMs due) {
  running_ = true;
  due_ = due;
  ++starts_;
}

bool HeadlessTimer::Fire() {
  if (!running_) return false;
  // Cleared before the event, so a handler that calls StartAt leaves the timer running for its
  // next tick.
  running_ = false;
  events_.TimerFired();
  return true;
}

}  // namespace quorvel::headless
