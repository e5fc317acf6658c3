// SPDX-License-Identifier: MIT
// The clock's wall-clock timer: a waitable timer the main message loop waits on, with a
// WM_TIMER on the backend's message-only window behind it for the loops the system runs.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/platform.h"
#include "platform/win32/handles.h"

namespace quorvel::win32 {

class Win32Timer : public WallClockTimer {
 public:
  // Adds itself to `live` for as long as it lives.
  Win32Timer(HWND host, std::vector<Win32Timer*>& live, TimerEvents& events);
  ~Win32Timer() override;
  Win32Timer(const Win32Timer&) = delete;
  Win32Timer& operator=(const Win32Timer&) = delete;

  void StartAt(WallClockMs due) override;
  void Stop() override;

  // Signalled when the timer is due; the main loop waits on it.
  HANDLE handle() const { return waitable_.get(); }
  // The timer is due: its handle was signalled, or the host window's WM_TIMER with this id
  // came.
  void Expired();
  // The system's time was set: a running timer fires now.
  void SystemTimeSet();
  UINT_PTR id() const { return reinterpret_cast<UINT_PTR>(this); }

 private:
  HWND host_;
  std::vector<Win32Timer*>& live_;
  TimerEvents& events_;
  UniqueHandle<HANDLE, CloseHandle> waitable_;
  bool running_ = false;
};

}  // namespace quorvel::win32
