// SPDX-License-Identifier: MIT
#include "platform/qt/x_display.h"

#include <xcb/xcb.h>

namespace quorvel::qt {

bool XDisplayReachable() {
  // The same DISPLAY rules as Qt's own connection; xcb_connect never returns null.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reachable = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reachable;
}

}  // namespace quorvel::qt
