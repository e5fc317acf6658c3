// SPDX-License-Identifier: MIT
// The root window's children watched through Qt's own connection (SubstructureNotify): who
// maps or restacks a managed window hears of it.
#pragma once

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <functional>

namespace quorvel::qt {

class RootWatch : public QAbstractNativeEventFilter {
 public:
  // Needs the QApplication made first. From then on `moved` is called with each window that is
  // not override-redirect (a window manager's frame, or a window it manages) as it is mapped or
  // changes its place or stacking. Nothing happens when Qt does not run on X.
  explicit RootWatch(std::function<void(xcb_window_t)> moved);
  ~RootWatch() override;
  RootWatch(const RootWatch&) = delete;
  RootWatch& operator=(const RootWatch&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  xcb_window_t root() const { return root_; }

 private:
  std::function<void(xcb_window_t)> moved_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
};

}  // namespace quorvel::qt
