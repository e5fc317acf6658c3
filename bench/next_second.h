// SPDX-License-Identifier: MIT
#pragma once
// The second of CLOCK_REALTIME, as the Linux shape controls read and wait for it.
#include <sys/timerfd.h>

#include <ctime>

namespace bench {

// NOTE: time() reads a coarser clock, which may still name the second before for a few
// milliseconds after the timerfd fired.
inline int LastDigitOfTheSecond() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_sec % 10;
}

// A change of the system time cancels the wait, so the control shows the new time at once.
inline void AimAtNextSecond(int timer) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  itimerspec wake{};
  wake.it_value.tv_sec = now.tv_sec + 1;
  timerfd_settime(timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &wake, nullptr);
}

}  // namespace bench
