// SPDX-License-Identifier: MIT
// Provides the restacking of the clock's windows beneath a dialog's frame, through xcb.
#include "platform/qt/above_clock.h"

#include <xcb/xcb.h>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/qt/x_connection.h"

namespace quorvel::qt {
namespace {

struct Tree {
  xcb_window_t root = 0;
  xcb_window_t parent = 0;
  std::vector<xcb_window_t> children;  // bottom first
};

bool QueryTree(xcb_connection_t* c, xcb_window_t window, Tree& tree) {
  std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> reply(
      xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
  if (!reply) return false;
  tree.root = reply->root;
  tree.parent = reply->parent;
  const xcb_window_t* children = xcb_query_tree_children(reply.get());
  tree.children.assign(children, children + xcb_query_tree_children_length(reply.get()));
  return true;
}

// The child of the root that holds the window: the window manager's frame, or the window.
xcb_window_t TopOf(xcb_connection_t* c, xcb_window_t window) {
  for (;;) {
    Tree tree;
    if (!QueryTree(c, window, tree)) return 0;
    if (tree.parent == tree.root || tree.parent == 0) return window;
    window = tree.parent;
  }
}

void StackBeneath(xcb_window_t dialog, const ClockWidgets& clock) {
  xcb_connection_t* c = XConnection();
  if (!c) return;
  const xcb_window_t frame = TopOf(c, dialog);
  Tree root;
  if (frame == 0 || !QueryTree(c, frame, root) || !QueryTree(c, root.root, root)) return;
  std::vector<xcb_window_t> ours;
  for (const QPointer<WindowWidget>& widget : clock) {
    if (widget && widget->windowHandle()) ours.push_back(widget->windowHandle()->winId());
  }
  // Bottom first, each placed just beneath the frame: their order among themselves stays.
  for (xcb_window_t window : root.children) {
    if (std::find(ours.begin(), ours.end(), window) == ours.end()) continue;
    const uint32_t values[] = {frame, XCB_STACK_MODE_BELOW};
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                         values);
  }
  xcb_flush(c);
}

// Watches the dialog's native window: it is exposed once mapped, after any reparenting.
class Keeper : public QObject {
 public:
  Keeper(QWindow* window, const ClockWidgets& clock) : QObject(window), clock_(clock) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && window->isExposed())
      StackBeneath(static_cast<xcb_window_t>(window->winId()), clock_);
    return false;
  }

 private:
  const ClockWidgets& clock_;
};

}  // namespace

void KeepAboveClock(QWidget& dialog, const ClockWidgets& clock) {
  dialog.winId();  // the native window exists from here on
  QWindow* window = dialog.windowHandle();
  if (!window) return;
  window->installEventFilter(new Keeper(window, clock));
}

}  // namespace quorvel::qt
