// Provides the timer: Enabled, and a start that always begins a full interval.
#include "platform/win32/timer.h"

namespace quorvel::win32 {

Win32Timer::Win32Timer(HWND host, int intervalMs, bool enabled, TimerEvents& events)
    : host_(host), interval_(intervalMs), events_(events) {
  SetEnabled(enabled);
}

Win32Timer::~Win32Timer() { KillTimer(host_, id()); }

void Win32Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // SetTimer on an existing id restarts it, so every start begins a full interval. A stop only
  // marks the timer, as every tick stops it and starts it again: the system timer is killed if
  // it fires while stopped.
  if (enabled) SetTimer(host_, id(), static_cast<UINT>(interval_), nullptr);
}

void Win32Timer::Fire() {
  if (enabled_) {
    events_.Timer();
  } else {
    KillTimer(host_, id());
  }
}

}  // namespace quorvel::win32
