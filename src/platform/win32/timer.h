// The clock's timer: a WM_TIMER on a message-only window of the backend.
#pragma once

#include <windows.h>

#include "platform/platform.h"

namespace quorvel::win32 {

class Win32Timer : public Timer {
 public:
  Win32Timer(HWND host, int intervalMs, bool enabled, TimerEvents& events);
  ~Win32Timer() override;
  Win32Timer(const Win32Timer&) = delete;
  Win32Timer& operator=(const Win32Timer&) = delete;

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;

  // The host window's WM_TIMER with this timer's id lands here.
  void Fire();
  UINT_PTR id() const { return reinterpret_cast<UINT_PTR>(this); }

 private:
  HWND host_;
  const int interval_;  // milliseconds, fixed at creation
  bool enabled_ = false;
  TimerEvents& events_;
};

}  // namespace quorvel::win32
