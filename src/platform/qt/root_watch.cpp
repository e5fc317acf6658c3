// SPDX-License-Identifier: MIT
#include "platform/qt/root_watch.h"

#include <QCoreApplication>
#include <cstdlib>
#include <memory>

#include "platform/qt/x_connection.h"

namespace quorvel::qt {
namespace {

// The mask this client itself has selected on the window, not those of other clients. It waits for
// the server's reply; a failed request gives 0.
uint32_t EventMaskOf(xcb_connection_t* c, xcb_window_t window) {
  const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr),
      &std::free);
  return reply ? reply->your_event_mask : 0;
}

}  // namespace

RootWatch::RootWatch(std::function<void(xcb_window_t)> moved) : moved_(std::move(moved)) {
  xcb_connection_t* c = XConnection();
  root_ = RootWindow();
  if (!c || root_ == XCB_WINDOW_NONE) return;
  // Added to what Qt itself asks of the root window.
  const uint32_t mask = EventMaskOf(c, root_) | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // The server keeps one mask per client and window, and this request replaces it whole: without
  // the bits just read, Qt would lose its own root events.
  xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

RootWatch::~RootWatch() {
  if (root_ == XCB_WINDOW_NONE) return;
  QCoreApplication::instance()->removeNativeEventFilter(this);
  xcb_connection_t* c = XConnection();
  if (!c || xcb_connection_has_error(c)) return;
  // Read anew, so that whatever else is selected by now stays and only this one bit goes.
  const uint32_t mask = EventMaskOf(c, root_) & ~uint32_t{XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
  xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);
}

bool RootWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event another client sent: 0x96 & 0x7F is 0x16, a ConfigureNotify like
  // the server's own.
  switch (event->response_type & 0x7F) {
    case XCB_CONFIGURE_NOTIFY: {
      const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
      // Only a child's change reported through the root is taken; the root's own change of size
      // must still reach Qt.
      if (configure->event != root_ || configure->window == root_) return false;
      if (!configure->override_redirect) moved_(configure->window);
      // Qt would take it for a change of the root window's own size and, with RandR 1.5, read
      // the screens anew each time.
      return true;
    }
    case XCB_MAP_NOTIFY: {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      // Unlike the configure notice, this one goes on to Qt in every case.
      if (map->event == root_ && !map->override_redirect) moved_(map->window);
      return false;
    }
    default: return false;
  }
}

}  // namespace quorvel::qt
