// SPDX-License-Identifier: MIT
// The least an X clock of shaped windows does once a second, on Xlib alone, for compare.sh: one
// unmanaged window, filled by the server from its background pixel, given a new outline (the
// seven-segment shape of the seconds' last digit) just after each whole second of
// CLOCK_REALTIME, on a timerfd waited on beside the X connection. compare.sh measures the clocks
// against its cost, the floor of X itself.
//   shape_control_xlib [--expose]     --expose: also ask for Expose events, as a toolkit does
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

#include "next_second.h"
#include "seven_segments.h"

namespace {

std::vector<XRectangle> DigitShape(int digit) {
  std::vector<XRectangle> shape;
  for (const bench::SegmentRect& r : bench::DigitSegments(digit)) {
    shape.push_back(XRectangle{static_cast<short>(r.x), static_cast<short>(r.y),
                               static_cast<unsigned short>(r.width),
                               static_cast<unsigned short>(r.height)});
  }
  return shape;
}

}  // namespace

int main(int argc, char** argv) {
  const bool expose = argc > 1 && std::strcmp(argv[1], "--expose") == 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
  attributes.event_mask = expose ? ExposureMask : 0;
  const ::Window window =
      XCreateWindow(display, DefaultRootWindow(display), 100, 100, bench::kDigitCellWidth,
                    bench::kDigitCellHeight, 0, CopyFromParent, InputOutput, CopyFromParent,
                    CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  const int timer = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC);
  auto reshape = [&] {
    std::vector<XRectangle> shape = DigitShape(bench::LastDigitOfTheSecond());
    XShapeCombineRectangles(display, window, ShapeBounding, 0, 0, shape.data(),
                            static_cast<int>(shape.size()), ShapeSet, Unsorted);
    XFlush(display);
  };
  reshape();
  XMapWindow(display, window);
  XFlush(display);
  bench::AimAtNextSecond(timer);
  pollfd waits[2] = {{ConnectionNumber(display), POLLIN, 0}, {timer, POLLIN, 0}};
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);  // an Expose needs nothing: the server filled the window
    }
    if (poll(waits, 2, -1) < 0) continue;
    if (waits[0].revents & (POLLHUP | POLLERR)) return 0;
    if (waits[1].revents & POLLIN) {
      std::uint64_t expirations = 0;
      (void)!read(timer, &expirations, sizeof expirations);
      reshape();
      bench::AimAtNextSecond(timer);
    }
  }
}
