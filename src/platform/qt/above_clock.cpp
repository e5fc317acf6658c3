// SPDX-License-Identifier: MIT
// Provides the place of a dialog clear of the clock (platform/shared/clear_place.h) and the
// restacking of the clock's windows beneath a dialog's frame, back on top, and above another
// program's window, through xcb.
#include "platform/qt/above_clock.h"

#include <xcb/xcb.h>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/qt/x_connection.h"
#include "platform/qt/x_stack.h"
#include "platform/shared/clear_place.h"

namespace quorvel::qt {
namespace {

// The frame a window manager puts around the dialog, which is not known before it is mapped:
// room for a caption above and a border on the other sides. The frame's top-left corner stands
// where the dialog is moved to.
constexpr int kFrameCaption = 32;
constexpr int kFrameBorder = 6;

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

AboveClock::AboveClock() : rootWatch_([this](xcb_window_t window) { Moved(window); }) {}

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
  if (frame == XCB_WINDOW_NONE) return;
  RestackBeneath(c, AsStacked(Children(c, rootWatch_.root()), ClockIds()), frame);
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
  RestackBeneath(c, AsStacked(Children(c, rootWatch_.root()), ClockIds()), XCB_WINDOW_NONE);
}

// While a dialog shows, the clock stays beneath it, as Shown put it; the clock's own dialogs and
// their frames are never covered. An unmanaged window, another program's menu say, may stay
// above the clock: only a managed window is a window manager's doing.
void AboveClock::Moved(xcb_window_t window) const {
  if (std::any_of(shown_.begin(), shown_.end(),
                  [](const QPointer<QWindow>& w) { return !w.isNull(); }))
    return;
  xcb_connection_t* c = XConnection();
  if (!c) return;
  const std::vector<xcb_window_t> stack = Children(c, rootWatch_.root());
  const auto at = std::find(stack.begin(), stack.end(), window);
  if (at == stack.end()) return;
  const std::vector<xcb_window_t> ours = AsStacked(stack, ClockIds());
  if (std::find(ours.begin(), ours.end(), window) != ours.end()) return;
  const bool covers = std::any_of(stack.begin(), at, [&](xcb_window_t w) {
    return std::find(ours.begin(), ours.end(), w) != ours.end();
  });
  if (!covers || HoldsOwnWindow(c, window)) return;
  RestackAbove(c, ours, window);
}

std::vector<xcb_window_t> AboveClock::ClockIds() const {
  std::vector<xcb_window_t> ids;
  for (const QPointer<WindowWidget>& widget : clock_) {
    if (widget && widget->windowHandle()) ids.push_back(widget->windowHandle()->winId());
  }
  return ids;
}

}  // namespace quorvel::qt
