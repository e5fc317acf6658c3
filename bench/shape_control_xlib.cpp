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

namespace {

constexpr int kWidth = 48, kHeight = 64;  // a seconds digit's cell, not the 64 x 64 square

// Segments a..g of a seven-segment digit in the cell.
std::vector<XRectangle> DigitShape(int digit) {
  static const unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                              0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  const short t = 8, l = 8, r = 40, top = 4, mid = 30, bottom = 56;
  const XRectangle all[7] = {
      {l, top, r - l, t},                 // a
      {r - t, top, t, mid - top},         // b
      {r - t, mid, t, bottom - mid + t},  // c
      {l, bottom, r - l, t},              // d
      {l, mid, t, bottom - mid + t},      // e
      {l, top, t, mid - top},             // f
      {l, mid, r - l, t},                 // g
  };
  std::vector<XRectangle> shape;
  for (int i = 0; i < 7; ++i)
    if (kSegments[digit] & (1 << i)) shape.push_back(all[i]);
  return shape;
}

// NOTE: time() reads a coarser clock, which may still name the second before for a few
// milliseconds after the timerfd fired.
int LastDigit() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_sec % 10;
}

void AimAtNextSecond(int timer) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  itimerspec spec{};
  spec.it_value.tv_sec = now.tv_sec + 1;
  timerfd_settime(timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr);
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
  const ::Window window = XCreateWindow(
      display, DefaultRootWindow(display), 100, 100, kWidth, kHeight, 0, CopyFromParent,
      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  const int timer = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC);
  auto reshape = [&] {
    std::vector<XRectangle> shape = DigitShape(LastDigit());
    XShapeCombineRectangles(display, window, ShapeBounding, 0, 0, shape.data(),
                            static_cast<int>(shape.size()), ShapeSet, Unsorted);
    XFlush(display);
  };
  reshape();
  XMapWindow(display, window);
  XFlush(display);
  AimAtNextSecond(timer);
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
      AimAtNextSecond(timer);
    }
  }
}
