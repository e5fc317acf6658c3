// SPDX-License-Identifier: MIT
// Dialogs above the clock. The clock's windows bypass the window manager, which stacks a
// dialog's frame among its own windows only, and so beneath them. Each dialog opens where no
// shown window of the clock covers it (compositors that stack unmanaged windows above every
// managed one leave no other way), and once it shows, the clock's windows are restacked just
// beneath its frame. When the last dialog has gone, the clock goes back above everything, in
// its own order.
#pragma once

#include <QPointer>
#include <QWindow>
#include <vector>

#include "platform/qt/window_widget.h"

class QWidget;

namespace quorvel::qt {

class AboveClock {
 public:
  // A character window or the square.
  void AddClockWindow(WindowWidget* widget) { clock_.emplace_back(widget); }
  // From now on, each time the dialog is shown, it keeps clear of the clock and above it. This
  // object must outlive the dialog.
  void Keep(QWidget& dialog);

 private:
  class Keeper;
  void Place(QWidget& dialog) const;
  void Shown(QWindow* dialog);
  void Hidden(QWindow* dialog);

  std::vector<QPointer<WindowWidget>> clock_;
  std::vector<QPointer<QWindow>> shown_;  // dialogs on the screen, the last shown last
};

}  // namespace quorvel::qt
