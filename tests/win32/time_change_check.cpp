// SPDX-License-Identifier: MIT
// A timer waiting for an instant fires at once when the system says that its time was set
// (WM_TIMECHANGE, as Windows sends it to every top-level window), not at the end of the span it
// was set for. Run under Wine by the end-to-end tests; prints what went wrong, exit status 1.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "platform/platform.h"
#include "platform/win32/toolkit.h"

namespace {

using namespace quorvel;

constexpr WallClockMs kWaitMs = 10000;
// Far below the wait, far above a message's way through a busy Wine.
constexpr WallClockMs kAtOnceMs = 2000;

class QuitOnTick : public TimerEvents {
 public:
  void TimerFired() override { PostQuitMessage(0); }
};

}  // namespace

int wmain() {
  const std::unique_ptr<win32::MessageLoopToolkit> toolkit = win32::NewToolkit();
  QuitOnTick events;
  const std::unique_ptr<WallClockTimer> timer = toolkit->NewWallClockTimer(events);
  const WallClockMs started = toolkit->WallClock();
  timer->StartAt(started + kWaitMs);
  // Only this program's windows: another program under test must not hear it.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) -> BOOL {
        PostMessageW(window, WM_TIMECHANGE, 0, 0);
        return TRUE;
      },
      0);
  toolkit->RunMessageLoop();
  const WallClockMs waited = toolkit->WallClock() - started;
  if (waited < kAtOnceMs) return 0;
  std::fprintf(stderr, "the timer fired %lld ms after it was set, not when the time was set\n",
               static_cast<long long>(waited));
  return 1;
}
