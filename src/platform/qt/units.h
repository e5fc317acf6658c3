// SPDX-License-Identifier: MIT
// Twips, pixels and points as the Qt backend converts them, from the primary screen's DPI.
#pragma once

#include "core/units.h"

namespace quorvel::qt {

using Metrics = PixelScale;

// The primary screen's: 1440 twips per logical inch.
Metrics ScreenMetrics();

// A font size in points as a pixel height at the screen's vertical resolution, as the Windows
// program sizes its fonts.
int FontPixels(float points, const Metrics& metrics);

}  // namespace quorvel::qt
