// SPDX-License-Identifier: MIT
// The desktop of two screens that the tests of the backends' shared placing stand on.
#pragma once

#include "platform/shared/desktop_scales.h"

namespace quorvel {

// A primary screen of 1920 x 1080 at 96 DPI and, to its right, one of 2880 x 1620 at 144 DPI.
inline DesktopScales TwoScreens() {
  DesktopScales desktop({15, 15});
  desktop.SetScreens({{{0, 0, 1920, 1080}, {15, 15}}, {{1920, 0, 4800, 1620}, {10, 10}}});
  return desktop;
}

}  // namespace quorvel
