// SPDX-License-Identifier: MIT
#include "maximised_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <stdexcept>

#include "polling.h"
#include "screen_image.h"
#include "x_free.h"

namespace e2e {

// Puts a window the size of the screen on the caller's X connection, asks the window manager
// through window properties to maximise it, and waits until the server reports it viewable. The
// constructor either returns with the window shown or destroys it and throws. The frame lookup and
// the destructor use the same connection later, so the display must stay open for as long as the
// object lives.
MaximisedWindow::MaximisedWindow(XDisplay* display, uint32_t rgb) : display_(display) {
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes{};
  attributes.background_pixel = PixelFor(display, rgb);
  window_ = XCreateWindow(display, DefaultRootWindow(display), 0, 0,
                          static_cast<unsigned>(DisplayWidth(display, screen)),
                          static_cast<unsigned>(DisplayHeight(display, screen)), 0, CopyFromParent,
                          InputOutput, CopyFromParent, CWBackPixel, &attributes);
  if (window_ == 0) throw std::runtime_error("cannot create a window");
  XStoreName(display, window_, "terminal");
  char name[] = "e2e-terminal";
  XClassHint hint{name, name};
  XSetClassHint(display, window_, &hint);
  // The state a window manager reads as the window is mapped.
  const Atom state[] = {XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                        XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)};
  // Xlib takes 32-bit property data as an array of longs, which is what Atom is, and the 2 counts
  // atoms rather than bytes.
  XChangeProperty(display, window_, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(state), 2);
  // A window manager that has only just started may miss the request (openbox does): it is made
  // again until the window shows.
  bool shown = false;
  for (int attempt = 0; attempt < 10 && !shown; ++attempt) {
    XMapWindow(display, window_);
    XSync(display, False);
    shown = PollUntil(std::chrono::seconds(1), [&] {
      XWindowAttributes now;
      return XGetWindowAttributes(display_, window_, &now) && now.map_state == IsViewable;
    });
  }
  if (!shown) {
    // The destructor does not run for an object whose constructor throws, so the window has to go
    // here.
    XDestroyWindow(display_, window_);
    throw std::runtime_error("the maximised window was not mapped");
  }
}

MaximisedWindow::~MaximisedWindow() {
  XDestroyWindow(display_, window_);
  // Xlib buffers requests; the sync has the server carry out the destroy before the destructor
  // returns.
  XSync(display_, False);
}

// Climbs from the window towards the root and stops at the last window below it. With window W
// inside frame F inside the root, the first round moves to F and the second returns F. If a query
// fails on the way, the window itself is the answer.
unsigned long MaximisedWindow::Frame() const {
  Window window = window_;
  for (;;) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window, &root, &parent, &children, &count)) return window_;
    XFreePtr<Window> freed(children);
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}

}  // namespace e2e
