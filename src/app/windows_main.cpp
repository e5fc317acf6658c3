// SPDX-License-Identifier: MIT
// Quorvel.exe: the clock on the Win32 toolkit.
#include <windows.h>

#include <memory>

#include "clock/clock.h"
#include "platform/win32/toolkit.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const std::unique_ptr<quorvel::win32::MessageLoopToolkit> toolkit = quorvel::win32::NewToolkit();
  quorvel::Clock clock(*toolkit);
  clock.Start();
  return toolkit->RunMessageLoop();
}
