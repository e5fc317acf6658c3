// SPDX-License-Identifier: MIT
// Provides the place of a dialog clear of the clock (platform/shared/clear_place.h) and the
// restacking of the clock's windows beneath a dialog's frame and back on top, through xcb.
#include "platform/qt/above_clock.h"

#include <xcb/xcb.h>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/qt/x_connection.h"
#include "platform/shared/clear_place.h"

namespace quorvel::qt {
namespace {

// The frame a window manager puts around the dialog, which is not known before it is mapped:
// room for a caption above and a border on the other sides. The frame's top-left corner stands
// where the dialog is moved to.
constexpr int kFrameCaption = 32;
constexpr int kFrameBorder = 6;

struct Tree {
  xcb_window_t root = 0;
  xcb_window_t parent = 0;
  std::vector<xcb_window_t> children;  // bottom first
};

bool QueryTree(xcb_connection_t* c, xcb_window_t window, Tree& tree) {
  std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> reply(
      xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
  if (!reply) return false;
  tree.root = reply->root;
  tree.parent = reply->parent;
  const xcb_window_t* children = xcb_query_tree_children(reply.get());
  tree.children.assign(children, children + xcb_query_tree_children_length(reply.get()));
  return true;
}

// The child of the root that holds the window: the window manager's frame, or the window.
xcb_window_t TopOf(xcb_connection_t* c, xcb_window_t window) {
  for (;;) {
    Tree tree;
    if (!QueryTree(c, window, tree)) return 0;
    if (tree.parent == tree.root || tree.parent == 0) return window;
    window = tree.parent;
  }
}

// The clock's windows as the root stacks them, bottom first.
std::vector<xcb_window_t> ClockStack(xcb_connection_t* c, xcb_window_t root,
                                     const std::vector<QPointer<WindowWidget>>& clock) {
  std::vector<xcb_window_t> ours;
  for (const QPointer<WindowWidget>& widget : clock) {
    if (widget && widget->windowHandle()) ours.push_back(widget->windowHandle()->winId());
  }
  Tree tree;
  if (!QueryTree(c, root, tree)) return {};
  std::vector<xcb_window_t> stack;
  for (xcb_window_t window : tree.children) {
    if (std::find(ours.begin(), ours.end(), window) != ours.end()) stack.push_back(window);
  }
  return stack;
}

// Each in turn just beneath `sibling`, or above everything without one: bottom first, so
// their order among themselves stays.
void Restack(xcb_connection_t* c, const std::vector<xcb_window_t>& stack, xcb_window_t sibling) {
  for (xcb_window_t window : stack) {
    if (sibling) {
      const uint32_t values[] = {sibling, XCB_STACK_MODE_BELOW};
      xcb_configure_window(c, window, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                           values);
    } else {
      const uint32_t values[] = {XCB_STACK_MODE_ABOVE};
      xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, values);
    }
  }
  xcb_flush(c);
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
  Tree tree;
  return QueryTree(c, window, tree) ? tree.root : 0;
}

PixelRect ToPixels(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

}  // namespace

// Sees the dialog shown (its size is settled, it is not mapped yet), exposed (mapped, after any
// reparenting) and hidden.
class AboveClock::Keeper : public QObject {
 public:
  Keeper(QWidget& dialog, AboveClock& owner) : QObject(&dialog), owner_(owner) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (auto* dialog = qobject_cast<QWidget*>(watched)) {
      if (event->type() == QEvent::Show) owner_.Place(*dialog);
    } else if (auto* window = qobject_cast<QWindow*>(watched)) {
      if (event->type() == QEvent::Expose && window->isExposed()) owner_.Shown(window);
      if (event->type() == QEvent::Hide) owner_.Hidden(window);
    }
    return false;
  }

 private:
  AboveClock& owner_;
};

void AboveClock::Keep(QWidget& dialog) {
  dialog.winId();  // the native window exists from here on
  QWindow* window = dialog.windowHandle();
  if (!window) return;
  auto* keeper = new Keeper(dialog, *this);
  dialog.installEventFilter(keeper);
  window->installEventFilter(keeper);
}

// Centred on its screen when the clock is elsewhere. The glyphs' bounds count, not their windows':
// around its glyph a character window shows what lies beneath it and takes no clicks.
void AboveClock::Place(QWidget& dialog) const {
  const QScreen* screen = QGuiApplication::screenAt(dialog.frameGeometry().center());
  if (!screen) screen = dialog.screen();
  if (!screen) return;
  std::vector<PixelRect> covered;
  for (const QPointer<WindowWidget>& widget : clock_) {
    if (!widget || !widget->isVisible() || !widget->windowHandle()) continue;
    const QRegion mask = widget->windowHandle()->mask();
    const QRect inside = mask.isEmpty() ? widget->rect() : mask.boundingRect() & widget->rect();
    if (!inside.isEmpty()) covered.push_back(ToPixels(inside.translated(widget->pos())));
  }
  // Centred, as Qt and the clock would open it, with room for its frame.
  const QRect area = screen->availableGeometry();
  const int left = area.x() + (area.width() - dialog.width()) / 2;
  const int top = area.y() + (area.height() - dialog.height()) / 2;
  const PixelRect wanted{left, top, left + dialog.width() + 2 * kFrameBorder,
                         top + dialog.height() + kFrameCaption + kFrameBorder};
  const PixelRect place = ClearPlace(ToPixels(area), wanted, covered);
  dialog.move(place.left, place.top);
}

void AboveClock::Shown(QWindow* dialog) {
  shown_.erase(std::remove(shown_.begin(), shown_.end(), dialog), shown_.end());
  shown_.emplace_back(dialog);
  xcb_connection_t* c = XConnection();
  if (!c) return;
  const auto native = static_cast<xcb_window_t>(dialog->winId());
  const xcb_window_t frame = TopOf(c, native);
  if (frame == 0) return;
  Restack(c, ClockStack(c, RootOf(c, frame), clock_), frame);
}

// A dialog that opened another goes on showing above the clock; the last one leaves the clock
// above everything again, as the window manager may have stacked other windows over it meanwhile.
void AboveClock::Hidden(QWindow* dialog) {
  shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                              [dialog](const QPointer<QWindow>& w) { return !w || w == dialog; }),
               shown_.end());
  if (!shown_.empty()) {
    Shown(shown_.back());
    return;
  }
  xcb_connection_t* c = XConnection();
  if (!c) return;
  const auto native = static_cast<xcb_window_t>(dialog->winId());
  Restack(c, ClockStack(c, RootOf(c, native), clock_), 0);
}

}  // namespace quorvel::qt
