// SPDX-License-Identifier: MIT
// The native window behind a Window: it paints its fill (a character window's inside its shape
// alone, and a dialog's lines), reports mouse, close and button events to its owner, and runs the
// clock's own move loop.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/units.h"

class QEventLoop;

namespace quorvel::qt {

struct PaintedLine {
  QPoint from, to;
  std::optional<QColor> colour;  // none: the palette's window text colour
  int width = 1;
};

class WindowWidget : public QWidget {
 public:
  WindowWidget(WindowKind kind, const Metrics& metrics, WindowEvents& events);

  // From here on no event reaches the owner, which may be gone before this widget is.
  void Detach() { events_ = nullptr; }
  void SetFill(const QColor& colour);
  void AddLine(const PaintedLine& line) { lines_.push_back(line); }
  // Makes `shape` the native window's shape (X SHAPE) and, for a translucent window, the part of
  // it that is painted.
  void Reshape(const QRegion& shape);

  // The pressed window follows the pointer until the left button is released.
  void FollowPointerUntilRelease();

  // Whether an owner heard it.
  bool ReportClose(UnloadReason reason);
  void ReportButton(int button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ReportMouseDown(QMouseEvent* event);
  void LetTheServerPaint();

  Metrics metrics_;
  WindowEvents* events_;
  QColor fill_;
  // A character window is translucent: a compositor that draws a window whole, shape or not,
  // then shows what lies beneath it around its glyph.
  bool translucent_ = false;
  // Under such a compositor, the part painted: the last shape. Without one, all of the window.
  std::optional<QRegion> painted_;
  // A character window or the square: the server paints its fill (see LetTheServerPaint); the
  // native window's depth once that is set up.
  bool serverPainted_ = false;
  int depth_ = 0;
  std::vector<PaintedLine> lines_;
  QPoint pressedAt_;  // global pointer position of the last press
  QPoint grabOffset_;
  QEventLoop* moveLoop_ = nullptr;
};

}  // namespace quorvel::qt
