// SPDX-License-Identifier: MIT
// Provides the wall-clock timer: a one-shot timerfd on CLOCK_REALTIME aimed at an absolute
// instant, so it wakes the program exactly then and never early; setting the system time
// cancels it (TFD_TIMER_CANCEL_ON_SET), which fires it at once for the clock to aim again. A
// stop only marks the timer, as every tick stops it and starts it again at once: the start
// replaces what was pending, and one system call a second is saved.
// Where the system refuses a timerfd (no descriptors left, a sandbox that forbids the call), a
// precise Qt timer stands in, set for the span to the instant as read from the wall clock now:
// the clock ticks as before, and a change of the system time shows at the next tick.
#include "platform/qt/timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>

namespace quorvel::qt {
namespace {

itimerspec OneShotAt(WallClockMs due) {
  itimerspec wake{};
  wake.it_value.tv_sec = static_cast<time_t>(due / 1000);
  wake.it_value.tv_nsec = static_cast<long>(due % 1000) * 1000000;
  if (wake.it_value.tv_nsec < 0) {
    wake.it_value.tv_sec -= 1;
    wake.it_value.tv_nsec += 1000000000;
  }
  // Zero would disarm the timer; the earliest instant there is is as good as "at once".
  if (wake.it_value.tv_sec <= 0 && wake.it_value.tv_nsec <= 0) wake.it_value.tv_nsec = 1;
  return wake;
}

// Whole milliseconds from now until `due`, rounded up, so that the span never ends early.
std::chrono::milliseconds SpanUntil(WallClockMs due) {
  constexpr std::int64_t kNanosecondsPerMs = 1000000;
  std::timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t left =
      due * kNanosecondsPerMs - (std::int64_t{now.tv_sec} * 1000 * kNanosecondsPerMs + now.tv_nsec);
  return std::chrono::milliseconds(std::max<std::int64_t>(0, left + kNanosecondsPerMs - 1) /
                                   kNanosecondsPerMs);
}

}  // namespace

QtTimer::QtTimer(TimerEvents& events)
    : events_(events), fd_(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (fd_ < 0) {
    spanTimer_ = std::make_unique<QTimer>();
    spanTimer_->setSingleShot(true);
    spanTimer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(spanTimer_.get(), &QTimer::timeout, [this] { Fire(); });
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Expired(); });
}

QtTimer::~QtTimer() {
  notifier_.reset();
  if (fd_ >= 0) close(fd_);
}

void QtTimer::StartAt(WallClockMs due) {
  running_ = true;
  if (spanTimer_) {
    spanTimer_->start(SpanUntil(due));
    return;
  }
  const itimerspec wake = OneShotAt(due);
  timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &wake, nullptr);
}

void QtTimer::Stop() { running_ = false; }

// Both an expiry and a cancel by a change of the system time make the fd readable; the read
// clears either. A read that finds nothing was a stale wake-up of a timer since re-aimed; an
// expiry after a stop is what the stop left pending.
void QtTimer::Expired() {
  std::uint64_t expirations = 0;
  if (read(fd_, &expirations, sizeof expirations) < 0 && errno != ECANCELED) return;
  Fire();
}

void QtTimer::Fire() {
  if (!running_) return;
  running_ = false;
  events_.TimerFired();
}

}  // namespace quorvel::qt
