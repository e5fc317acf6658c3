// SPDX-License-Identifier: MIT
// The child controls of a dialog window, placed from the table the clock passes.
#pragma once

#include <vector>

#include "platform/platform.h"
#include "platform/qt/units.h"
#include "platform/qt/window_widget.h"

namespace quorvel::qt {

// Labels, the program's icon, push buttons (numbered from 1 as they come) and painted lines.
void AddDialogControls(WindowWidget& window, const Metrics& metrics,
                       const std::vector<DialogControl>& controls);

}  // namespace quorvel::qt
