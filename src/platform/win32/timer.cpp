// SPDX-License-Identifier: MIT
// Provides the wall-clock timer. The waitable timer is a high-resolution one where the system
// has them (Windows 10 1803 and later), an ordinary one otherwise; it is set for a span, not an
// absolute instant, so setting the system time back cannot hold a tick for as long as it went
// back; and as the span was measured from the old time, a running timer fires at once when the
// system says the time was set (WM_TIMECHANGE), for the clock to aim it anew. The system's own
// loops (the move loop, the about window's) do not wait on it: WM_TIMER a little later stands in
// there, and whichever comes first fires the tick.
#include "platform/win32/timer.h"

#include <algorithm>

#include "platform/win32/system_time.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace quorvel::win32 {
namespace {

// Beyond the system tick (about 15.6 ms), so the waitable timer comes first wherever it is
// waited on.
constexpr std::int64_t kStandInLateMs = 20;

HANDLE NewWaitableTimer() {
  if (HANDLE precise = CreateWaitableTimerExW(
          nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS))
    return precise;
  return CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

}  // namespace

Win32Timer::Win32Timer(HWND host, std::vector<Win32Timer*>& live, TimerEvents& events)
    : host_(host), live_(live), events_(events), waitable_(NewWaitableTimer()) {
  live_.push_back(this);
}

Win32Timer::~Win32Timer() {
  if (waitable_) CancelWaitableTimer(waitable_.get());
  KillTimer(host_, id());
  live_.erase(std::remove(live_.begin(), live_.end(), this), live_.end());
}

// Both system timers are set again on every start, which replaces what was pending; a stop
// only marks the timer, as every tick stops it and starts it again at once, and each system
// call is a round trip to the wineserver under Wine.
void Win32Timer::StartAt(WallClockMs due) {
  running_ = true;
  // A negative due time is a span from now, in 100 ns units; at least one of them.
  const std::int64_t span = std::max<std::int64_t>(1, FromWallClockMs(due) - SystemTimeNow());
  LARGE_INTEGER relative;
  relative.QuadPart = -span;
  if (waitable_) SetWaitableTimer(waitable_.get(), &relative, 0, nullptr, nullptr, FALSE);
  const std::int64_t standIn = span / 10000 + kStandInLateMs;
  SetTimer(host_, id(), static_cast<UINT>(std::min<std::int64_t>(standIn, USER_TIMER_MAXIMUM)),
           nullptr);
}

void Win32Timer::Stop() { running_ = false; }

void Win32Timer::Expired() {
  if (!running_) {
    // What a stop left pending: WM_TIMER repeats until killed.
    KillTimer(host_, id());
    return;
  }
  running_ = false;
  events_.TimerFired();
}

void Win32Timer::SystemTimeSet() {
  if (running_) Expired();
}

}  // namespace quorvel::win32
