// SPDX-License-Identifier: MIT
#include "x_display.h"

#include <X11/Xlib.h>

namespace e2e {
namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

void DisplayCloser::operator()(XDisplay* display) const noexcept { XCloseDisplay(display); }

DisplayPtr OpenDisplay(const std::string& name) {
  XSetErrorHandler(IgnoreError);
  return DisplayPtr(XOpenDisplay(name.c_str()));
}

}  // namespace e2e
