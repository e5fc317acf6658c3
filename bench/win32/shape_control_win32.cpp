// SPDX-License-Identifier: MIT
// The least a Windows clock of shaped windows does once a second, for compare.sh under Wine: one
// topmost popup window filled from its class brush, given a new region (the seven-segment shape
// of the seconds' last digit) by SetWindowRgn just after each whole second, on a high-resolution
// waitable timer waited on in the message loop, as the Windows clock's timer is. compare.sh
// measures the Windows clock against its cost, the floor of the system's own work (Wine's here).
#include <windows.h>

#include <cstdint>

#include "../seven_segments.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {

// Now, in 100 ns units since 1601.
std::int64_t SystemTimeNow() {
  FILETIME now;
  GetSystemTimePreciseAsFileTime(&now);
  return (static_cast<std::int64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

constexpr std::int64_t kSecond = 10000000;

HRGN DigitShape(int digit) {
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  for (const bench::SegmentRect& r : bench::DigitSegments(digit)) {
    HRGN segment = CreateRectRgn(r.x, r.y, r.x + r.width, r.y + r.height);
    CombineRgn(shape, shape, segment, RGN_OR);
    DeleteObject(segment);
  }
  return shape;
}

// The seconds' last digit of the local time.
int LastDigit() {
  SYSTEMTIME local;
  GetLocalTime(&local);
  return local.wSecond % 10;
}

void AimAtNextSecond(HANDLE timer) {
  const std::int64_t now = SystemTimeNow();
  LARGE_INTEGER relative;
  relative.QuadPart = -(kSecond - now % kSecond);
  SetWaitableTimer(timer, &relative, 0, nullptr, nullptr, FALSE);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = L"ShapeControl";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"ShapeControl", L"", WS_POPUP,
                                100, 100, bench::kDigitCellWidth, bench::kDigitCellHeight, nullptr,
                                nullptr, instance, nullptr);
  if (!window) return 1;
  SetWindowRgn(window, DigitShape(LastDigit()), TRUE);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                        TIMER_ALL_ACCESS);
  if (!timer) timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
  AimAtNextSecond(timer);
  for (;;) {
    const DWORD woke =
        MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woke == WAIT_OBJECT_0) {
      // The window owns the region from here on.
      SetWindowRgn(window, DigitShape(LastDigit()), TRUE);
      AimAtNextSecond(timer);
      continue;
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
      DispatchMessageW(&message);
    }
  }
}
