// SPDX-License-Identifier: MIT
// Dialogs above the clock. The clock's windows bypass the window manager, which stacks a
// dialog's frame among its own windows only, and so beneath them: the font dialog opened under
// the characters. Once a dialog shows, the clock's windows are restacked just beneath its frame;
// the clock raises its characters again when the dialog has closed.
#pragma once

#include <QPointer>
#include <vector>

#include "platform/qt/window_widget.h"

class QWidget;

namespace quorvel::qt {

using ClockWidgets = std::vector<QPointer<WindowWidget>>;

// From now on, each time the dialog is shown, the clock's windows go beneath it. `clock` must
// outlive the dialog.
void KeepAboveClock(QWidget& dialog, const ClockWidgets& clock);

}  // namespace quorvel::qt
