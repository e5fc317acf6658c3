// SPDX-License-Identifier: MIT
// Starts a program and reports how long it took until it showed its windows: COUNT viewable
// top-level windows carrying its process id (or, for programs that do not set one, the given
// WM_CLASS name), SHAPED of them with a shape of their own.
//   launch_probe COUNT SHAPED [CLASS] -- PROGRAM ARGS...
// Prints "PID MILLISECONDS" (or "PID timeout") and leaves the program running.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "x_window_pid.h"

namespace {

bool IsShaped(Display* display, ::Window window) {
  Bool bounding = False, clip = False;
  int x, y, cx, cy;
  unsigned w, h, cw, ch;
  return XShapeQueryExtents(display, window, &bounding, &x, &y, &w, &h, &clip, &cx, &cy, &cw,
                            &ch) &&
         bounding;
}

struct Shown {
  int windows = 0;
  int shaped = 0;
};

bool HasClassName(Display* display, ::Window window, const char* name) {
  XClassHint hint{};
  if (!name || !XGetClassHint(display, window, &hint)) return false;
  const bool matches = hint.res_name && std::strcmp(hint.res_name, name) == 0;
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return matches;
}

Shown ShownWindows(Display* display, long pid, const char* className, Atom pidAtom) {
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  Shown shown;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return shown;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
    if (attributes.map_state != IsViewable || attributes.width <= 1) continue;
    if (bench::WindowPid(display, children[i], pidAtom) != pid &&
        !HasClassName(display, children[i], className)) {
      continue;
    }
    ++shown.windows;
    if (IsShaped(display, children[i])) ++shown.shaped;
  }
  if (children) XFree(children);
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  int separator = 1;
  while (separator < argc && std::strcmp(argv[separator], "--") != 0) ++separator;
  if (separator < 3 || separator >= argc - 1) {
    std::fprintf(stderr, "usage: %s COUNT SHAPED [CLASS] -- PROGRAM ARGS...\n", argv[0]);
    return 2;
  }
  const int wanted = std::atoi(argv[1]);
  const int wantedShaped = std::atoi(argv[2]);
  const char* className = separator > 3 ? argv[3] : nullptr;
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const Atom pidAtom = XInternAtom(display.get(), "_NET_WM_PID", False);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // The program outlives the probe: it must not hold the probe's output open.
    const int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    setsid();
    execvp(argv[separator + 1], argv + separator + 1);
    _exit(127);
  }
  const auto deadline = start + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    const Shown shown = ShownWindows(display.get(), pid, className, pidAtom);
    if (shown.windows >= wanted && shown.shaped >= wantedShaped) {
      const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start);
      std::printf("%d %lld\n", static_cast<int>(pid), static_cast<long long>(elapsed.count()));
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::printf("%d timeout\n", static_cast<int>(pid));
  return 1;
}
