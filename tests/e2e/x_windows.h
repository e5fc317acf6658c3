// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "x_display.h"

namespace e2e {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
  bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
  bool operator!=(const Rect& o) const { return !(*this == o); }
};

// The window's bounding shape in window coordinates. The server keeps it as y-x banded
// rectangles and may merge rows differently from how the client built the region, so
// compare area, bounds or the whole list, never the count against a client-side figure.
struct Shape {
  bool shaped = false;      // a SHAPE region was set at all
  std::vector<Rect> rects;  // for an unshaped window: the one rectangle of the window
  long area = 0;
  Rect bounds;

  bool Contains(int px, int py) const;
  bool operator==(const Shape& o) const { return shaped == o.shaped && rects == o.rects; }
  bool operator!=(const Shape& o) const { return !(*this == o); }
};

struct TopLevel {
  unsigned long id = 0;  // the X window
  Rect geometry;         // position on the root window and size
  bool viewable = false;
  std::string res_name;
  std::string res_class;
  std::string
      name;  // WM_NAME as the server holds it (Wine writes non-Latin-1 text as COMPOUND_TEXT)
  std::string title;  // _NET_WM_NAME in UTF-8, where Wine set one; else `name`
  bool override_redirect = false;
  std::optional<long> pid;  // _NET_WM_PID
  Shape shape;
};

// The root window's children, bottom of the stack first (XQueryTree's order). Windows that
// vanish while being read are left out.
std::vector<TopLevel> ReadTopLevels(XDisplay* display);

// One window's shape, cheaply (a couple of round trips): for watching a glyph change closely.
// An empty shape when the window is gone.
Shape ReadWindowShape(XDisplay* display, unsigned long window);

// The window a window is transient for (WM_TRANSIENT_FOR), which keeps it out of a task bar;
// none when it names none.
std::optional<unsigned long> TransientFor(XDisplay* display, unsigned long window);

// A window anywhere beneath the root (a window manager's frame may hold it) and its place on the
// root.
struct TitledWindow {
  unsigned long id = 0;
  Rect geometry;
};
// The first viewable window with this title (_NET_WM_NAME, else WM_NAME).
std::optional<TitledWindow> FindWindowTitled(XDisplay* display, const std::string& title);

// Whether a compositing manager owns the screen's _NET_WM_CM_S0 selection.
bool CompositorRuns(XDisplay* display);

// Whether a window manager has announced itself on the root window (_NET_SUPPORTING_WM_CHECK).
bool HasWindowManager(XDisplay* display);

std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, const TopLevel& window);
std::string Describe(const TopLevel& window);
std::string Describe(const std::vector<TopLevel>& windows);

}  // namespace e2e
