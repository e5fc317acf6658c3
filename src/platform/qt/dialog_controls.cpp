// SPDX-License-Identifier: MIT
// Provides a dialog's controls: labels and buttons in the first installed face of their list,
// the program's icon, push buttons reporting their numbers, and painted lines.
#include "platform/qt/dialog_controls.h"

#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "core/units.h"
#include "platform/qt/colours.h"
#include "platform/shared/installed_face.h"

namespace quorvel::qt {
namespace {

// None of the faces installed: the window's own font.
void SetControlFont(QWidget& control, const DialogControl& table, const Metrics& metrics) {
  const QStringList installed = QFontDatabase::families();
  const std::optional<std::string> face =
      FirstInstalledFace(table.fontFaces, [&installed](const std::string& name) {
        // Case is ignored, so a table entry "arial" still finds a family listed as "Arial".
        return installed.contains(QString::fromStdString(name), Qt::CaseInsensitive);
      });
  if (!face) return;
  QFont font(QString::fromStdString(*face));
  // Set in pixels, not points, so that Qt does not scale the size again by the screen's
  // resolution.
  font.setPixelSize(FontPixels(table.fontSize, metrics));
  font.setBold(table.fontBold);
  control.setFont(font);
}

}  // namespace

// Qt keeps a child added to an already visible window hidden until it is shown, and nothing here
// shows one, so the controls must be added before the window is shown. Numbering starts at 1 again
// on each call.
void AddDialogControls(WindowWidget& window, const Metrics& metrics,
                       const std::vector<DialogControl>& controls) {
  auto px = [&](float twips) { return TwipsToPixels(twips, metrics.twipsPerPixelX); };
  auto py = [&](float twips) { return TwipsToPixels(twips, metrics.twipsPerPixelY); };
  int buttonNumber = 1;
  for (const DialogControl& control : controls) {
    const QRect area(px(control.left), py(control.top), px(control.width), py(control.height));
    switch (control.kind) {
      case DialogControl::kLine: {
        PaintedLine line;
        line.from = QPoint(px(control.left), py(control.top));
        // For a line, width and height hold its end point, not its extent: left 100, top 200,
        // width 900, height 200 runs level from (100, 200) to (900, 200), in twips.
        line.to = QPoint(px(control.width), py(control.height));
        if (control.colour) line.colour = ToQColor(*control.colour);
        line.width = control.lineWidth;
        window.AddLine(line);
        break;
      }
      case DialogControl::kIcon: {
        // The window owns its children, and deletes them with itself.
        auto* icon = new QLabel(&window);
        icon->setGeometry(area);
        icon->setPixmap(QIcon(QStringLiteral(":/quorvel.ico")).pixmap(area.size()));
        break;
      }
      case DialogControl::kLabel: {
        auto* label = new QLabel(QString::fromStdString(control.text), &window);
        // Left to itself, QLabel guesses the format, and text that looks like HTML would be shown
        // as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setGeometry(area);
        SetControlFont(*label, control, metrics);
        break;
      }
      case DialogControl::kButton: {
        auto* button = new QPushButton(QString::fromStdString(control.text), &window);
        button->setGeometry(area);
        button->setDefault(control.isDefault);
        if (control.isDefault) button->setFocus();
        // Only buttons advance the count, so a label between two buttons leaves them 1 and 2. The
        // handler captures this copy, as buttonNumber moves on.
        const int number = buttonNumber++;
        QObject::connect(button, &QPushButton::clicked, &window,
                         [&window, number] { window.ReportButton(number); });
        SetControlFont(*button, control, metrics);
        break;
      }
    }
  }
  // Lines are not child widgets, so the window itself needs a repaint to show them.
  window.update();
}

}  // namespace quorvel::qt
