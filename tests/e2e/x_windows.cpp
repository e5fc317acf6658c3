// SPDX-License-Identifier: MIT
#include "x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "x_free.h"

namespace e2e {
namespace {

// Reads windows from the X server into plain structs (geometry, names, pid, shape) and formats
// them as text for messages. ReadTopLevels lists the root's children and FindWindowTitled searches
// some levels further down; both grab the server for the walk and must ungrab it before they
// return. The property and shape readers are shared by these walks and by the single-window
// queries. A failed read gives an empty or missing value instead of an exception, and memory that
// Xlib allocates goes into an XFreePtr.
Shape ReadShape(Display* display, Window window, const Rect& geometry) {
  Shape shape;
  Bool bounding_shaped = False, clip_shaped = False;
  int bx, by, cx, cy;
  unsigned bw, bh, cw, ch;
  if (XShapeQueryExtents(display, window, &bounding_shaped, &bx, &by, &bw, &bh, &clip_shaped, &cx,
                         &cy, &cw, &ch)) {
    shape.shaped = bounding_shaped != False;
  }
  int count = 0, ordering = 0;
  XFreePtr<XRectangle> rects(
      XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering));
  // An unshaped window counts as one full rectangle. The origin is 0,0 and not geometry.x,
  // geometry.y because shapes are in window coordinates.
  if (!shape.shaped) {
    shape.rects = {Rect{0, 0, geometry.width, geometry.height}};
  } else {
    for (int i = 0; i < count; ++i) {
      const XRectangle& r = rects.get()[i];
      // Empty rectangles are dropped, so a window shaped down to nothing ends up with shaped true,
      // no rects and area 0.
      if (r.width > 0 && r.height > 0) shape.rects.push_back(Rect{r.x, r.y, r.width, r.height});
    }
  }
  // The inverted start values let the first rectangle set all four edges. Rectangles 10x5 at 0,0
  // and 20x5 at 0,5 give area 150 and bounds 20x10 at 0,0.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const Rect& r : shape.rects) {
    shape.area += static_cast<long>(r.width) * r.height;
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
  }
  // Without rectangles the edges still hold INT_MAX and INT_MIN, and subtracting them would
  // overflow, so bounds keeps its zeros.
  if (!shape.rects.empty()) shape.bounds = Rect{left, top, right - left, bottom - top};
  return shape;
}

// A property's raw bytes when it has the wanted type and format (8 or 32 bits), else nullopt.
// Xlib hands 32-bit items out as longs.
std::optional<std::string> ReadProperty(Display* display, Window window, const char* name,
                                        Atom wanted_type, int wanted_format, long max_items) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, remaining = 0;
  unsigned char* raw = nullptr;
  // The length limit counts 32-bit units whatever the format, so 1024 for a UTF-8 name allows 4096
  // bytes; a longer value is cut there.
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, max_items, False,
                         wanted_type, &type, &format, &items, &remaining, &raw) != Success) {
    return std::nullopt;
  }
  XFreePtr<unsigned char> data(raw);
  // Success alone does not mean data: a property that is not set also returns Success, with type
  // None, and one of another type returns that type and no items.
  if (type != wanted_type || format != wanted_format || !data) return std::nullopt;
  // Where long has 64 bits, one 32-bit item takes 8 bytes here; ReadPid checks for exactly one
  // long.
  const size_t item_size = format == 32 ? sizeof(long) : 1;
  return std::string(reinterpret_cast<const char*>(data.get()), items * item_size);
}

std::optional<long> ReadPid(Display* display, Window window) {
  const std::optional<std::string> bytes =
      ReadProperty(display, window, "_NET_WM_PID", XA_CARDINAL, 32, 1);
  if (!bytes || bytes->size() != sizeof(long)) return std::nullopt;
  long pid = 0;
  // Copied because the string's bytes need not be aligned for a long.
  std::memcpy(&pid, bytes->data(), sizeof pid);
  return pid;
}

// Wine sets the caption in UTF-8 here, which also holds the Japanese ones intact.
std::optional<std::string> ReadUtf8Name(Display* display, Window window) {
  return ReadProperty(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False),
                      8, 1024);
}

}  // namespace

// For a point on the root window, subtract the window's geometry.x and geometry.y first.
bool Shape::Contains(int px, int py) const {
  return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) { return r.Contains(px, py); });
}

std::vector<TopLevel> ReadTopLevels(Display* display) {
  // One consistent picture: nobody may change the stack while we walk it.
  XGrabServer(display);
  Window root_return = 0, parent = 0;
  Window* raw_children = nullptr;
  unsigned count = 0;
  const Window root = DefaultRootWindow(display);
  const Status ok = XQueryTree(display, root, &root_return, &parent, &raw_children, &count);
  XFreePtr<Window> children(raw_children);
  std::vector<TopLevel> result;
  // A failed query skips the loop instead of returning early, so that the ungrab below is still
  // reached.
  for (unsigned i = 0; ok && i < count; ++i) {
    TopLevel window;
    window.id = children.get()[i];
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window.id, &attributes)) continue;
    // Children of the root: their x, y are already root coordinates (no window manager reparents
    // here).
    window.geometry = Rect{attributes.x, attributes.y, attributes.width, attributes.height};
    window.viewable = attributes.map_state == IsViewable;
    window.override_redirect = attributes.override_redirect != False;
    // Xlib allocates the two strings separately and either may be null, so each gets its own
    // owner.
    XClassHint hint{nullptr, nullptr};
    if (XGetClassHint(display, window.id, &hint)) {
      XFreePtr<char> res_name(hint.res_name), res_class(hint.res_class);
      if (res_name) window.res_name = res_name.get();
      if (res_class) window.res_class = res_class.get();
    }
    char* raw_name = nullptr;
    if (XFetchName(display, window.id, &raw_name)) {
      XFreePtr<char> name(raw_name);
      if (name) window.name = name.get();
    }
    // WM_NAME has to be read before this, as it is the fallback. A _NET_WM_NAME that is set but
    // empty still wins over it.
    window.title = ReadUtf8Name(display, window.id).value_or(window.name);
    window.pid = ReadPid(display, window.id);
    window.shape = ReadShape(display, window.id, window.geometry);
    result.push_back(std::move(window));
  }
  // The ungrab may wait in Xlib's buffer; the sync sends it at once, so that other clients do not
  // stay frozen.
  XUngrabServer(display);
  XSync(display, False);
  return result;
}

Shape ReadWindowShape(Display* display, unsigned long window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return Shape{};
  // The geometry matters only for an unshaped window, whose size becomes its one rectangle.
  return ReadShape(display, window,
                   Rect{attributes.x, attributes.y, attributes.width, attributes.height});
}

std::optional<unsigned long> TransientFor(XDisplay* display, unsigned long window) {
  Window owner = 0;
  // A hint that names window 0 counts as no hint.
  if (!XGetTransientForHint(display, window, &owner) || owner == 0) return std::nullopt;
  return owner;
}

namespace {

// Depth-first search that tests the window itself before its children. `depth` is the number of
// levels still allowed below it: started with 3 on a child of the root, it reaches windows four
// levels beneath the root.
std::optional<TitledWindow> FindBelow(Display* display, Window window, const std::string& title,
                                      int depth) {
  XWindowAttributes attributes;
  // A window is viewable only if all its ancestors are mapped, so skipping the whole subtree loses
  // no viewable window.
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
    return std::nullopt;
  char* raw_name = nullptr;
  std::string name;
  if (XFetchName(display, window, &raw_name)) {
    XFreePtr<char> fetched(raw_name);
    if (fetched) name = fetched.get();
  }
  if (ReadUtf8Name(display, window).value_or(name) == title) {
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a frame. Without
    // borders, a window at 4,24 in a frame at 100,50 comes out as 104,74.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return TitledWindow{window, Rect{x, y, attributes.width, attributes.height}};
  }
  if (depth == 0) return std::nullopt;
  Window root = 0, parent = 0;
  Window* raw_children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &raw_children, &count)) return std::nullopt;
  XFreePtr<Window> children(raw_children);
  for (unsigned i = 0; i < count; ++i) {
    if (auto found = FindBelow(display, children.get()[i], title, depth - 1)) return found;
  }
  return std::nullopt;
}

}  // namespace

std::optional<TitledWindow> FindWindowTitled(XDisplay* display, const std::string& title) {
  // Frames hold their window a level or two down.
  constexpr int kDepth = 3;
  XGrabServer(display);
  Window root = 0, parent = 0;
  Window* raw_children = nullptr;
  unsigned count = 0;
  std::optional<TitledWindow> found;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &raw_children, &count)) {
    // Children come bottom of the stack first, so of two matches under different children the
    // lower one is returned.
    XFreePtr<Window> children(raw_children);
    for (unsigned i = 0; i < count && !found; ++i)
      found = FindBelow(display, children.get()[i], title, kDepth);
  }
  XUngrabServer(display);
  XSync(display, False);
  return found;
}

bool CompositorRuns(XDisplay* display) {
  // The 0 at the end is the screen number. False creates the atom when nobody has used it yet; the
  // selection then simply has no owner.
  const Atom selection = XInternAtom(display, "_NET_WM_CM_S0", False);
  return XGetSelectionOwner(display, selection) != None;
}

bool HasWindowManager(XDisplay* display) {
  // One item is enough: the answer is whether a window id is there, and its value is not read.
  return ReadProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW,
                      32, 1)
      .has_value();
}

// The usual X geometry form: 200x100 at 5,10 prints as 200x100+5+10, and an x of -5 as +-5.
std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.width << "x" << rect.height << "+" << rect.x << "+" << rect.y;
}

std::ostream& operator<<(std::ostream& out, const TopLevel& window) {
  // std::hex stays in force on the stream, so without std::dec the sizes and counts that follow
  // would come out in hexadecimal.
  out << "0x" << std::hex << window.id << std::dec << " \"" << window.title << "\" ("
      << window.res_name << ", " << window.res_class << ") pid "
      << (window.pid ? std::to_string(*window.pid) : std::string("-")) << " " << window.geometry
      << (window.viewable ? " viewable" : " not viewable")
      << (window.override_redirect ? " override-redirect" : "");
  if (window.shape.shaped) {
    out << " shape area " << window.shape.area << " in " << window.shape.bounds << " ("
        << window.shape.rects.size() << " rects)";
  } else {
    out << " unshaped";
  }
  return out;
}

std::string Describe(const TopLevel& window) {
  std::ostringstream out;
  out << window;
  return out.str();
}

std::string Describe(const std::vector<TopLevel>& windows) {
  std::ostringstream out;
  out << windows.size() << " window(s), bottom first:\n";
  for (const TopLevel& w : windows) out << "  " << w << "\n";
  return out.str();
}

}  // namespace e2e
