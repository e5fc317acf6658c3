// Quorvel.exe: the clock on the Win32 toolkit.
#include <windows.h>

#include "clock/program.h"
#include "platform/win32/toolkit.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  quorvel::win32::Win32Toolkit toolkit(instance);
  quorvel::Program program(toolkit);
  program.Start();
  return toolkit.RunMessageLoop();
}
