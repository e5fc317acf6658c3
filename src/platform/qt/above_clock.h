// SPDX-License-Identifier: MIT
// The clock above other programs' windows, and its dialogs above the clock. The clock's windows
// bypass the window manager, which stacks a dialog's frame among its own windows only, and so
// beneath them. Each dialog opens where no shown window of the clock covers it (compositors that
// stack unmanaged windows above every managed one leave no other way), and once it shows, the
// clock's windows are restacked just beneath its frame. When the last dialog has gone, the clock
// goes back above everything, in its own order. With no dialog open, another program's managed
// window mapped or raised over the clock has the clock put back just above it: Weston puts the
// window it activates at the top of the X stack, where the X server gives that window the
// pointer over the clock while Weston goes on drawing the clock above it.
#pragma once

#include <xcb/xcb.h>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "platform/qt/root_watch.h"
#include "platform/qt/window_widget.h"

class QWidget;

namespace quorvel::qt {

class AboveClock {
 public:
  // Needs the QApplication made first.
  AboveClock();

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
  void Moved(xcb_window_t window) const;
  // The X windows of the characters and the square, those made so far.
  std::vector<xcb_window_t> ClockIds() const;

  std::vector<QPointer<WindowWidget>> clock_;
  std::vector<QPointer<QWindow>> shown_;  // dialogs on the screen, the last shown last
  RootWatch rootWatch_;
};

}  // namespace quorvel::qt
