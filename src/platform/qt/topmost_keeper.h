// SPDX-License-Identifier: MIT
// The clock's windows above every other program's managed window, as topmost windows are. They
// bypass the window manager, which may yet raise one of its windows over them: Weston puts the
// window it activates at the top of the X stack, where the X server gives that window the pointer
// over the clock while Weston goes on drawing the clock above it.
#pragma once

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <vector>

#include "platform/qt/window_widget.h"

namespace quorvel::qt {

class TopmostKeeper : public QAbstractNativeEventFilter {
 public:
  // Needs the QApplication made first. From then on, whenever another program's managed window
  // is mapped or restacked above a window of the clock, the clock's windows go back just above
  // it, in their own order; the clock's own dialogs stay where the stacking put them.
  TopmostKeeper();
  ~TopmostKeeper() override;
  TopmostKeeper(const TopmostKeeper&) = delete;
  TopmostKeeper& operator=(const TopmostKeeper&) = delete;

  // A character window or the square.
  void Add(WindowWidget* widget) { clock_.emplace_back(widget); }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  void Check(xcb_window_t window);
  bool HoldsOurs(xcb_connection_t* connection, xcb_window_t window, int depth) const;

  xcb_window_t root_ = XCB_WINDOW_NONE;
  std::vector<QPointer<WindowWidget>> clock_;
};

}  // namespace quorvel::qt
