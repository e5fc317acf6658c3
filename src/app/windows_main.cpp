// Quorvel.exe: the clock on the Win32 toolkit.
#include <windows.h>

#include "clock/clock.h"
#include "platform/win32/toolkit.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  quorvel::win32::Win32Toolkit toolkit(instance);
  quorvel::Clock clock(toolkit);
  clock.Start();
  return toolkit.RunMessageLoop();
}
