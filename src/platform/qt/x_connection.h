// SPDX-License-Identifier: MIT
// Qt's own connection to the X server, for the few requests Qt has no call for.
#pragma once

#include <xcb/xcb.h>

namespace quorvel::qt {

// Null when Qt does not run on X.
xcb_connection_t* XConnection();

// The root window of the screen the clock runs on; none when Qt does not run on X.
xcb_window_t RootWindow();

// Whether a compositing manager owns the screen's _NET_WM_CM_S<n> selection; one may start or
// stop while the clock runs. The server's answer wakes Qt's X reader thread, so it is asked at
// most every few seconds, and each answer is taken a question later: no caller waits for it.
bool CompositorRuns();

}  // namespace quorvel::qt
