// SPDX-License-Identifier: MIT
// Provides the watch on the root window's children (SubstructureNotify, through Qt's own
// connection) and the restacking of the clock's windows, through xcb.
#include "platform/qt/topmost_keeper.h"

#include <QCoreApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/qt/x_connection.h"

namespace quorvel::qt {
namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Bottom first.
std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t window) {
  const ReplyPtr<xcb_query_tree_reply_t> reply(
      xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
  if (!reply) return {};
  const xcb_window_t* children = xcb_query_tree_children(reply.get());
  return {children, children + xcb_query_tree_children_length(reply.get())};
}

uint32_t EventMaskOf(xcb_connection_t* c, xcb_window_t window) {
  const ReplyPtr<xcb_get_window_attributes_reply_t> reply(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr),
      &std::free);
  return reply ? reply->your_event_mask : 0;
}

bool Contains(const std::vector<xcb_window_t>& windows, xcb_window_t window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

TopmostKeeper::TopmostKeeper() {
  xcb_connection_t* c = XConnection();
  root_ = RootWindow();
  if (!c || root_ == XCB_WINDOW_NONE) return;
  // Added to what Qt itself asks of the root window.
  const uint32_t mask = EventMaskOf(c, root_) | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

TopmostKeeper::~TopmostKeeper() {
  if (root_ == XCB_WINDOW_NONE) return;
  QCoreApplication::instance()->removeNativeEventFilter(this);
  xcb_connection_t* c = XConnection();
  if (!c || xcb_connection_has_error(c)) return;
  const uint32_t mask = EventMaskOf(c, root_) & ~uint32_t{XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
  xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);
}

bool TopmostKeeper::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7F) {
    case XCB_CONFIGURE_NOTIFY: {
      const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
      if (configure->event != root_ || configure->window == root_) return false;
      if (!configure->override_redirect) Check(configure->window);
      // Qt would take it for a change of the root window's own size and read the screens anew.
      return true;
    }
    case XCB_MAP_NOTIFY: {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if (map->event == root_ && !map->override_redirect) Check(map->window);
      return false;
    }
    default: return false;
  }
}

// An unmanaged window, another program's menu say, may stay above the clock: only a managed
// window is a window manager's doing.
void TopmostKeeper::Check(xcb_window_t window) {
  xcb_connection_t* c = XConnection();
  if (!c) return;
  std::vector<xcb_window_t> ours;
  for (const QPointer<WindowWidget>& widget : clock_) {
    if (widget && widget->windowHandle()) ours.push_back(widget->windowHandle()->winId());
  }
  if (ours.empty() || Contains(ours, window)) return;
  const std::vector<xcb_window_t> stack = Children(c, root_);
  const auto at = std::find(stack.begin(), stack.end(), window);
  if (at == stack.end()) return;
  const bool covers =
      std::any_of(stack.begin(), at, [&](xcb_window_t w) { return Contains(ours, w); });
  if (!covers || HoldsOurs(c, window, 2)) return;
  // Bottom first, each just above the last: their order among themselves stays.
  xcb_window_t sibling = window;
  for (xcb_window_t w : stack) {
    if (!Contains(ours, w)) continue;
    const uint32_t values[] = {sibling, XCB_STACK_MODE_ABOVE};
    xcb_configure_window(c, w, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    sibling = w;
  }
  xcb_flush(c);
}

// The clock's own dialog, framed by the window manager or not: the frame holds the dialog's
// window a level or two down.
bool TopmostKeeper::HoldsOurs(xcb_connection_t* c, xcb_window_t window, int depth) const {
  const xcb_setup_t* setup = xcb_get_setup(c);
  if ((window & ~setup->resource_id_mask) == setup->resource_id_base) return true;
  if (depth == 0) return false;
  for (xcb_window_t child : Children(c, window)) {
    if (HoldsOurs(c, child, depth - 1)) return true;
  }
  return false;
}

}  // namespace quorvel::qt
