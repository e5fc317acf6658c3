// SPDX-License-Identifier: MIT
#include "colour_window.h"

#include <X11/Xlib.h>

#include <stdexcept>

#include "screen_image.h"

namespace e2e {

ColourWindow::ColourWindow(XDisplay* display, const Rect& area, uint32_t rgb) : display_(display) {
  XSetWindowAttributes attributes{};
  // The map request bypasses the window manager, which therefore adds no frame and picks no other
  // place.
  attributes.override_redirect = True;
  // The server paints this background itself on mapping and exposure, so no event loop has to
  // redraw it.
  attributes.background_pixel = PixelFor(display, rgb);
  window_ = XCreateWindow(display, DefaultRootWindow(display), area.x, area.y,
                          static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), 0,
                          CopyFromParent, InputOutput, CopyFromParent,
                          CWOverrideRedirect | CWBackPixel, &attributes);
  if (window_ == 0) throw std::runtime_error("cannot create a window");
  XMapWindow(display, window_);
  XSync(display, False);
}

// The display is borrowed, never closed here, and must outlive this object.
ColourWindow::~ColourWindow() {
  XDestroyWindow(display_, window_);
  XSync(display_, False);
}

void ColourWindow::Fill(uint32_t rgb) {
  // A new background alone leaves the pixels already shown; the clear repaints them with it.
  XSetWindowBackground(display_, window_, PixelFor(display_, rgb));
  XClearWindow(display_, window_);
  XSync(display_, False);
}

}  // namespace e2e
