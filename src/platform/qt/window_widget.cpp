// SPDX-License-Identifier: MIT
#include "platform/qt/window_widget.h"

#include <xcb/xcb.h>

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "platform/qt/x_connection.h"

namespace quorvel::qt {
namespace {

Qt::WindowFlags FlagsOf(WindowKind kind) {
  switch (kind) {
    case WindowKind::kMain: return Qt::Window;
    case WindowKind::kCharacter:
    case WindowKind::kBackground:
      // Unmanaged: no frame, no taskbar or pager entry, above managed windows, and the same
      // with a window manager or without one.
      return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
             Qt::X11BypassWindowManagerHint;
    case WindowKind::kDialog:
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  }
  return Qt::Window;
}

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
  }
}

int ModifiersOf(Qt::KeyboardModifiers keys) {
  int modifiers = 0;
  if (keys & Qt::ShiftModifier) modifiers |= kShiftMask;
  if (keys & Qt::ControlModifier) modifiers |= kCtrlMask;
  if (keys & Qt::AltModifier) modifiers |= kAltMask;
  return modifiers;
}

}  // namespace

WindowWidget::WindowWidget(WindowKind kind, const Metrics& metrics, WindowEvents& events)
    : QWidget(nullptr, FlagsOf(kind)), metrics_(metrics), events_(&events) {
  // Showing a window of the clock never takes the focus from the window the user works in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Before the native window is made: it picks the visual, 32-bit ARGB where the server has one.
  translucent_ = kind == WindowKind::kCharacter;
  if (translucent_) setAttribute(Qt::WA_TranslucentBackground);
  serverPainted_ = kind == WindowKind::kCharacter || kind == WindowKind::kBackground;
}

// A character window and the square are one colour each: as the X window's background the
// server paints it into whatever a new shape or a move uncovers, so no Expose wakes either Qt
// thread once a second. Qt's own paints (a new colour, a compositor's reshape) go on as before.
void WindowWidget::LetTheServerPaint() {
  if (!serverPainted_ || !windowHandle()) return;
  xcb_connection_t* connection = XConnection();
  if (!connection) return;
  const auto window = static_cast<xcb_window_t>(winId());
  if (!depth_) {
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                        nullptr),
        &std::free);
    if (!geometry || !attributes) return;
    depth_ = geometry->depth;
    const uint32_t events = attributes->your_event_mask & ~uint32_t{XCB_EVENT_MASK_EXPOSURE};
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
  }
  // An ARGB window's pixel carries its alpha in the top byte.
  const uint32_t pixel =
      (depth_ == 32 ? 0xFF000000u : 0u) | (static_cast<uint32_t>(fill_.rgb()) & 0xFFFFFFu);
  xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &pixel);
}

// The same colour again repaints nothing: a rendering sets the colour before every new shape.
void WindowWidget::SetFill(const QColor& colour) {
  if (colour == fill_) return;
  fill_ = colour;
  if (depth_) LetTheServerPaint();
  update();
}

void WindowWidget::showEvent(QShowEvent* event) {
  if (!depth_) LetTheServerPaint();
  QWidget::showEvent(event);
}

// Without a compositor the server cuts the window to its shape and paints what a new shape
// uncovers in the window's background, its fill; Qt's picture holds the whole rectangle. A
// compositor may draw the window whole: then only the shape is painted, and the rest is
// transparent. The server keeps no pixel outside a window's shape, so what the shape loses is
// cleared while the old shape still holds it, and what it gains is painted once the new shape
// lets it through.
void WindowWidget::Reshape(const QRegion& shape) {
  QWindow* native = windowHandle();
  if (!native) return;
  if (!depth_) LetTheServerPaint();
  if (!translucent_ || !CompositorRuns()) {
    if (painted_) {
      painted_.reset();
      update();
    }
    native->setMask(shape);
    return;
  }
  const QRegion before = painted_.value_or(QRegion(rect()));
  painted_ = shape;
  if (isVisible()) repaint(before - shape);
  native->setMask(shape);
  if (isVisible()) repaint(shape - before);
}

void WindowWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The backing store of a translucent window comes to this event cleared to transparent.
  if (translucent_ && painted_) painter.setClipRegion(*painted_);
  painter.fillRect(rect(), fill_);
  painter.setClipping(false);
  for (const PaintedLine& line : lines_) {
    painter.setPen(QPen(line.colour.value_or(palette().color(QPalette::WindowText)), line.width,
                        Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line.from, line.to);
  }
}

void WindowWidget::ReportMouseDown(QMouseEvent* event) {
  pressedAt_ = event->globalPosition().toPoint();
  const int button = ButtonOf(event->button());
  if (!events_ || button == 0) return;
  events_->MouseDown(button, ModifiersOf(event->modifiers()),
                     static_cast<float>(event->position().x()) * metrics_.twipsPerPixelX,
                     static_cast<float>(event->position().y()) * metrics_.twipsPerPixelY);
}

void WindowWidget::mousePressEvent(QMouseEvent* event) { ReportMouseDown(event); }

// The second press of a double click comes only as this event: a left one opens the clock's
// dialog, the others count as presses, as on Windows.
void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    ReportMouseDown(event);
  } else if (events_) {
    events_->DblClick();
  }
}

void WindowWidget::FollowPointerUntilRelease() {
  if (moveLoop_ || !isVisible() || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
  QEventLoop loop;
  moveLoop_ = &loop;
  grabOffset_ = pressedAt_ - pos();
  // No window manager moves an unmanaged window: the pointer is followed here, under a grab so
  // that it is followed off the window's shape too.
  grabMouse();
  loop.exec();
  releaseMouse();
  moveLoop_ = nullptr;
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
  if (moveLoop_) move(event->globalPosition().toPoint() - grabOffset_);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!moveLoop_ || event->button() != Qt::LeftButton) return;
  move(event->globalPosition().toPoint() - grabOffset_);
  moveLoop_->quit();
}

// A hidden window loses its grab and would never hear of the release.
void WindowWidget::hideEvent(QHideEvent*) {
  if (moveLoop_) moveLoop_->quit();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The clock decides; the window stays until it is unloaded.
  event->ignore();
  ReportClose(UnloadReason::kSystemClose);
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    for (QPushButton* button : findChildren<QPushButton*>()) {
      if (button->isDefault()) {
        button->click();
        return;
      }
    }
  }
  QWidget::keyPressEvent(event);
}

bool WindowWidget::ReportClose(UnloadReason reason) {
  if (!events_) return false;
  events_->CloseRequested(reason);
  return true;
}

void WindowWidget::ReportButton(int button) {
  if (events_) events_->ButtonClick(button);
}

}  // namespace quorvel::qt
