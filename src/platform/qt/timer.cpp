#include "platform/qt/timer.h"

namespace quorvel::qt {

QtTimer::QtTimer(int intervalMs, bool enabled, TimerEvents& events) : interval_(intervalMs) {
  QObject::connect(&timer_, &QTimer::timeout, [&events] { events.Timer(); });
  SetEnabled(enabled);
}

void QtTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  if (enabled_) SetEnabled(true);
}

void QtTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // start() on a running timer restarts it, so every start begins a full interval; like a
  // forms timer, one of interval 0 does not run.
  if (enabled && interval_ > 0) {
    timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

}  // namespace quorvel::qt
