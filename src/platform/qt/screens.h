// SPDX-License-Identifier: MIT
// The screens as the clock sees them on Qt: their rectangles, and word of their changes.
#pragma once

#include <vector>

#include "platform/platform.h"
#include "platform/qt/units.h"

class QObject;

namespace quorvel::qt {

// Each screen's rectangle on the desktop in twips, the primary one first.
std::vector<TwipsRect> ScreenAreas(const Metrics& metrics);

// From now on, for as long as `context` lives, every screen added, removed, moved or resized is
// reported to `events`.
void ReportScreenChanges(QObject* context, WindowEvents& events);

}  // namespace quorvel::qt
