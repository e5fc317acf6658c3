// SPDX-License-Identifier: MIT
// The X server's stacking of the root window's children, read and changed through Qt's own
// connection.
#pragma once

#include <xcb/xcb.h>
#include <vector>

namespace quorvel::qt {

// A window's children, bottom first; none when the window is gone.
std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t window);

// The child of the root that holds the window: the window manager's frame, or the window.
xcb_window_t TopOf(xcb_connection_t* c, xcb_window_t window);

// Of `windows`, those in `stack`, in its order.
std::vector<xcb_window_t> AsStacked(const std::vector<xcb_window_t>& stack,
                                    const std::vector<xcb_window_t>& windows);

// Whether the window, or one a level or two beneath it (a window manager's frame holds its
// window so), was made by this program's connection.
bool HoldsOwnWindow(xcb_connection_t* c, xcb_window_t window);

// Each of `stack` (bottom first) in turn just beneath `sibling`, or at the top without one:
// their order among themselves stays.
void RestackBeneath(xcb_connection_t* c, const std::vector<xcb_window_t>& stack,
                    xcb_window_t sibling);

// `stack` (bottom first) just above `sibling`, each just above the one before.
void RestackAbove(xcb_connection_t* c, const std::vector<xcb_window_t>& stack,
                  xcb_window_t sibling);

}  // namespace quorvel::qt
