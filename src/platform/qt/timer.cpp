// Provides the timer: Enabled, and a start that always begins a full interval.
#include "platform/qt/timer.h"

namespace quorvel::qt {

QtTimer::QtTimer(int intervalMs, bool enabled, TimerEvents& events) {
  timer_.setInterval(intervalMs);
  QObject::connect(&timer_, &QTimer::timeout, [&events] { events.Timer(); });
  SetEnabled(enabled);
}

void QtTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // start() on a running timer restarts it, so every start begins a full interval.
  if (enabled) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

}  // namespace quorvel::qt
