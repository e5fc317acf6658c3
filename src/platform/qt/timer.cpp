// Provides the wall-clock timer: a one-shot timerfd on CLOCK_REALTIME aimed at an absolute
// instant, so it wakes the program exactly then and never early; setting the system time
// cancels it (TFD_TIMER_CANCEL_ON_SET), which fires it at once for the clock to aim again. A
// stop only marks the timer, as every tick stops it and starts it again at once: the start
// replaces what was pending, and one system call a second is saved.
#include "platform/qt/timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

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

}  // namespace

QtTimer::QtTimer(TimerEvents& events)
    : events_(events), fd_(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (fd_ < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Expired(); });
}

QtTimer::~QtTimer() {
  notifier_.reset();
  if (fd_ >= 0) close(fd_);
}

void QtTimer::StartAt(WallClockMs due) {
  if (fd_ < 0) return;
  running_ = true;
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
  if (!running_) return;
  running_ = false;
  events_.TimerFired();
}

}  // namespace quorvel::qt
