// SPDX-License-Identifier: MIT
// Character, background, main and dialog windows on Qt under X11.
// Provides: the fill colour, shapes through the X SHAPE extension (QWindow::setMask) and, for a
// character window, through its transparent pixels as well (see WindowWidget::Reshape), topmost
// placement above the managed windows, the move loop (the pointer followed under a grab), modal
// showing centred on the screen and a dialog's child controls; the twips geometry comes from
// PlacedWindow.
// Leaves out: the redraw flag of a new shape (what a shape uncovers shows at once either way) and
// the keyboard focus of a topmost window.
#include "platform/qt/window.h"

#include <xcb/xcb.h>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/qt/colours.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/x_connection.h"

namespace quorvel::qt {
namespace {

constexpr float kDialogFontPoints = 8;

// Qt sends its queued X requests when it paints or waits for an answer; a new shape alone would
// wait in the queue.
void SendQueuedRequests() {
  if (xcb_connection_t* connection = XConnection()) xcb_flush(connection);
}

}  // namespace

void QtWindow::DeleteLater::operator()(WindowWidget* widget) const {
  widget->Detach();
  widget->hide();
  widget->deleteLater();
}

QtWindow::QtWindow(DesktopScales& desktop, RegionTable& regions, const WindowOptions& options,
                   WindowEvents& events)
    : PlacedWindow(desktop, options.width, options.height),
      metrics_(desktop.Primary()),
      regions_(regions),
      kind_(options.kind),
      widget_(new WindowWidget(options.kind, metrics_, events)),
      backColour_(options.backColour) {
  widget_->setWindowTitle(QString::fromStdString(options.caption));
  widget_->SetFill(ToQColor(backColour_));
  if (kind_ == WindowKind::kDialog) {
    // A dialog's layout is made for the Windows dialog font's 8 points; its children take it.
    QFont font = widget_->font();
    font.setPixelSize(FontPixels(kDialogFontPoints, metrics_));
    widget_->setFont(font);
  }
  ApplySize();
  ApplyPlace();
}

void QtWindow::Unload() {
  if (modalLoop_) modalLoop_->quit();
  widget_.reset();
}

std::optional<PixelPoint> QtWindow::NativePlace() const {
  if (!widget_) return std::nullopt;
  const QPoint at = widget_->pos();
  return PixelPoint{at.x(), at.y()};
}

void QtWindow::MoveNative(int x, int y) {
  if (widget_) widget_->move(x, y);
}

void QtWindow::ResizeNative(int width, int height) {
  if (!widget_) return;
  // X has no empty windows.
  const QSize size(std::max(1, width), std::max(1, height));
  if (kind_ == WindowKind::kDialog) {
    widget_->setFixedSize(size);
  } else {
    widget_->resize(size);
  }
}

void QtWindow::SetBackColour(Colour colour) {
  if (!widget_) return;
  backColour_ = colour;
  widget_->SetFill(ToQColor(colour));
}

bool QtWindow::Visible() const { return widget_ && widget_->isVisible(); }

void QtWindow::SetVisible(bool visible) {
  if (widget_) widget_->setVisible(visible);
}

void QtWindow::ZOrder() {
  if (widget_) widget_->raise();
}

// NOTE: the window is not given the keyboard focus: the clock's windows take no keys, and an
// unmanaged window holding the focus would keep it from every managed one.
bool QtWindow::SetTopmost() {
  if (!widget_) return false;
  widget_->show();
  widget_->raise();
  return true;
}

// The shape goes to the native window, not to the widget, which would clip its painting to it
// (WindowWidget::Reshape says who paints what a new shape uncovers), with or without redraw.
bool QtWindow::SetRegion(RegionHandle region, bool /*redraw*/) {
  // The region belongs to the window from here on, even where it does not take.
  const std::optional<QRegion> shape = region ? regions_.Take(region) : QRegion();
  if (!widget_ || !shape) return false;
  widget_->winId();  // a window not yet shown has no native window before this
  if (!widget_->windowHandle()) return false;
  // NOTE: Qt takes an empty mask for no mask at all, which shows the whole window. A shape of
  // one pixel beside the window shows nothing and takes no clicks, as the server clips a
  // window's shape to the window.
  widget_->Reshape(shape->isEmpty() ? QRegion(-1, -1, 1, 1) : *shape);
  SendQueuedRequests();
  return true;
}

void QtWindow::SystemMove() {
  if (widget_) widget_->FollowPointerUntilRelease();
}

void QtWindow::ShowModal() {
  if (!widget_) return;
  widget_->setWindowModality(Qt::ApplicationModal);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    widget_->move(area.x() + (area.width() - widget_->width()) / 2,
                  area.y() + (area.height() - widget_->height()) / 2);
  }
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
  QEventLoop loop;
  modalLoop_ = &loop;
  loop.exec();
  modalLoop_ = nullptr;
}

void QtWindow::AddControls(const std::vector<DialogControl>& controls) {
  if (widget_) AddDialogControls(*widget_, metrics_, controls);
}

}  // namespace quorvel::qt
