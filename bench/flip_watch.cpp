// SPDX-License-Identifier: MIT
// Watches several clock windows at once and reports how late each shows a new second: every
// SHAPE notify (a new outline) or DAMAGE notify (new pixels) is timed against CLOCK_REALTIME;
// events less than 50 ms apart form one update, and an update after which the window's outline
// or pixels differ from before is a flip. Lateness is a flip's first event, in milliseconds
// after its whole second.
//   flip_watch SECONDS NAME=pid:PID|class:CLASS ...
// pid: the right-most viewable top-level window of that process other than a 64 x 64 one (the
// seconds-ones character of the clock); class: the first with that WM_CLASS name. Prints per
// window: NAME FLIPS MEDIAN P90 MAX SKIPPED DOUBLE, the last two counting whole seconds of the
// stretch with no flip and with more than one.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/shape.h>
#include <poll.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "x_window_pid.h"

namespace {

constexpr double kGapSeconds = 0.050;

double RealTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

unsigned long Fnv(unsigned long hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size--) hash = (hash ^ *bytes++) * 1099511628211UL;
  return hash;
}
constexpr unsigned long kFnvStart = 14695981039346656037UL;

unsigned long OutlineHash(Display* display, ::Window window) {
  int count = 0, ordering = 0;
  XRectangle* rectangles = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
  unsigned long hash = Fnv(kFnvStart, &count, sizeof count);
  if (rectangles) {
    hash = Fnv(hash, rectangles, static_cast<std::size_t>(count) * sizeof *rectangles);
    XFree(rectangles);
  }
  return hash;
}

// The pixels of the part of the window on the screen (GetImage refuses the rest).
unsigned long PixelHash(Display* display, ::Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 0;
  int x = 0, y = 0;
  ::Window child;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
  const int x0 = std::max(0, -x), y0 = std::max(0, -y);
  const int x1 = std::min(attributes.width, WidthOfScreen(attributes.screen) - x);
  const int y1 = std::min(attributes.height, HeightOfScreen(attributes.screen) - y);
  if (x1 <= x0 || y1 <= y0) return 0;
  XImage* image = XGetImage(display, window, x0, y0, static_cast<unsigned>(x1 - x0),
                            static_cast<unsigned>(y1 - y0), AllPlanes, ZPixmap);
  if (!image) return 0;
  const unsigned long hash =
      Fnv(kFnvStart, image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height);
  XDestroyImage(image);
  return hash;
}

// What the window shows: its outline and its pixels. Pixels hidden under another window are
// the other's, but only the window's own events look at them.
unsigned long Content(Display* display, ::Window window) {
  return OutlineHash(display, window) * 31 ^ PixelHash(display, window);
}

bool HasClass(Display* display, ::Window window, const std::string& name) {
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint)) return false;
  const bool matches = hint.res_name && name == hint.res_name;
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return matches;
}

::Window Find(Display* display, const std::string& wanted) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  const bool byPid = wanted.rfind("pid:", 0) == 0;
  const std::string value = wanted.substr(wanted.find(':') + 1);
  ::Window root, parent, *children = nullptr, best = 0;
  unsigned count = 0;
  int bestX = INT_MIN;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
    if (byPid) {
      if (bench::WindowPid(display, children[i], pidAtom) != std::atol(value.c_str())) continue;
      if ((a.width == 64 && a.height == 64) || a.x <= bestX) continue;
      best = children[i];
      bestX = a.x;
    } else if (HasClass(display, children[i], value)) {
      best = children[i];
      break;
    }
  }
  if (children) XFree(children);
  return best;
}

// Damage on the window and every window below it: a toolkit may draw into a child.
void WatchDamage(Display* display, ::Window window) {
  XDamageCreate(display, window, XDamageReportNonEmpty);
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) WatchDamage(display, children[i]);
  }
  if (children) XFree(children);
}

struct Watched {
  std::string name;
  ::Window window = 0;
  unsigned long content = 0;
  double lastEvent = 0;
  bool updateFlipped = true;
  double updateStart = 0;
  std::vector<double> flips;
};

void Note(Watched& watched, double at, unsigned long content) {
  if (at - watched.lastEvent >= kGapSeconds) {
    watched.updateStart = at;
    watched.updateFlipped = false;
  }
  watched.lastEvent = at;
  if (content != watched.content && !watched.updateFlipped) {
    watched.flips.push_back(watched.updateStart);
    watched.updateFlipped = true;
  }
  watched.content = content;
}

void Report(const Watched& watched, double start, double end) {
  std::vector<double> late;
  for (double flip : watched.flips) late.push_back((flip - std::floor(flip)) * 1e3);
  std::sort(late.begin(), late.end());
  int skipped = 0, doubled = 0;
  for (long second = static_cast<long>(start) + 1; second < static_cast<long>(end); ++second) {
    const auto k = std::count_if(watched.flips.begin(), watched.flips.end(),
                                 [&](double flip) { return static_cast<long>(flip) == second; });
    skipped += k == 0;
    doubled += k > 1;
  }
  if (late.empty()) {
    std::printf("%s 0 - - - %d %d\n", watched.name.c_str(), skipped, doubled);
    return;
  }
  const std::size_t n = late.size();
  std::printf("%s %zu %.1f %.1f %.1f %d %d\n", watched.name.c_str(), n, late[n / 2],
              late[(9 * n + 9) / 10 - 1], late[n - 1], skipped, doubled);
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SECONDS NAME=pid:PID|class:CLASS ...\n", argv[0]);
    return 2;
  }
  std::unique_ptr<Display, int (*)(Display*)> owned(XOpenDisplay(nullptr), XCloseDisplay);
  Display* display = owned.get();
  int shapeEvent, damageEvent, error;
  if (!display || !XShapeQueryExtension(display, &shapeEvent, &error) ||
      !XDamageQueryExtension(display, &damageEvent, &error)) {
    std::fprintf(stderr, "no X display with SHAPE and DAMAGE\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);  // a window that went away: go on with the others
  std::vector<Watched> watched;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos) return 2;
    Watched one;
    one.name = arg.substr(0, equals);
    one.window = Find(display, arg.substr(equals + 1));
    if (!one.window) {
      std::fprintf(stderr, "no window for %s\n", argv[i]);
      continue;
    }
    XShapeSelectInput(display, one.window, ShapeNotifyMask);
    WatchDamage(display, one.window);
    watched.push_back(one);
  }
  XSync(display, False);
  std::map<::Window, Watched*> byWindow;
  for (Watched& one : watched) {
    one.content = Content(display, one.window);
    byWindow[one.window] = &one;
  }
  const double start = RealTime(), end = start + std::atof(argv[1]);
  for (double now; (now = RealTime()) < end;) {
    if (!XPending(display)) {
      pollfd connection{ConnectionNumber(display), POLLIN, 0};
      poll(&connection, 1, static_cast<int>((end - now) * 1e3) + 1);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    const double at = RealTime();
    if (event.type == shapeEvent + ShapeNotify) {
      const auto& shape = reinterpret_cast<const XShapeEvent&>(event);
      if (shape.kind != ShapeBounding || !byWindow.count(shape.window)) continue;
      Note(*byWindow[shape.window], at, Content(display, shape.window));
    } else if (event.type == damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      XDamageSubtract(display, damage.damage, None, None);  // re-arm before reading the pixels
      // A child's damage counts for the top-level window it belongs to.
      for (Watched& one : watched) {
        ::Window w = damage.drawable, root, parent, *children = nullptr;
        unsigned count = 0;
        while (w && w != one.window && XQueryTree(display, w, &root, &parent, &children, &count)) {
          if (children) XFree(children);
          children = nullptr;
          w = parent == root ? 0 : parent;
        }
        if (w == one.window) Note(one, at, Content(display, one.window));
      }
    }
  }
  for (const Watched& one : watched) Report(one, start, end);
  return 0;
}
