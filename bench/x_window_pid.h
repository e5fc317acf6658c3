// SPDX-License-Identifier: MIT
#pragma once
// The process id a top-level window carries in _NET_WM_PID, or -1.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace bench {

inline long WindowPid(Display* display, ::Window window, Atom pidAtom) {
  Atom type;
  int format;
  unsigned long count, remaining;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &remaining, &data) == Success &&
      data && count == 1 && format == 32) {
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return pid;
}

}  // namespace bench
