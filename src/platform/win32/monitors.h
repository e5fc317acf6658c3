// SPDX-License-Identifier: MIT
// The monitors of the desktop with the resolution the program draws for on each.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/shared/desktop_scales.h"
#include "platform/win32/handles.h"

namespace quorvel::win32 {

// Each monitor's rectangle and resolution, the primary first. Where the system draws the
// program's windows at one resolution everywhere (it does not run per-monitor aware, or the
// system predates that), every monitor has the system's resolution: `systemScale`.
std::vector<ScreenScale> MonitorScales(PixelScale systemScale);

}  // namespace quorvel::win32
