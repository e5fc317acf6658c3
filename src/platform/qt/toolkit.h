// SPDX-License-Identifier: MIT
// The toolkit on Qt 6 Widgets under X11, as the program's main and the benchmarks make it. What
// it provides and leaves out is in qt_toolkit.h; no Qt header comes with this one.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace quorvel::qt {

// Needs the QApplication made first; the program runs on its event loop.
std::unique_ptr<Toolkit> NewToolkit();

}  // namespace quorvel::qt
