// SPDX-License-Identifier: MIT
#include "x_display.h"

#include <X11/Xlib.h>

#include <mutex>
#include <set>

namespace e2e {
namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Connections that broke. Xlib would end the process, unless both handlers below return; it
// hangs in XCloseDisplay on one of them, which is then left as it is.
std::mutex broken_mutex;
std::set<Display*> broken;

int IgnoreLostConnection(Display*) { return 0; }
void GoOnWithoutTheConnection(Display* display, void*) {
  const std::lock_guard<std::mutex> lock(broken_mutex);
  broken.insert(display);
}

}  // namespace

void DisplayCloser::operator()(XDisplay* display) const noexcept {
  {
    const std::lock_guard<std::mutex> lock(broken_mutex);
    if (broken.count(display) > 0) return;
  }
  XCloseDisplay(display);
}

DisplayPtr OpenDisplay(const std::string& name) {
  XSetErrorHandler(IgnoreError);
  XSetIOErrorHandler(IgnoreLostConnection);
  DisplayPtr display(XOpenDisplay(name.c_str()));
  if (display) XSetIOErrorExitHandler(display.get(), GoOnWithoutTheConnection, nullptr);
  return display;
}

}  // namespace e2e
