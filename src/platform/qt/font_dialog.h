// SPDX-License-Identifier: MIT
// The font dialog, composed of Qt's own widgets, since QFontDialog has no colour: face, size
// (within the limits asked for), bold, italic, underline, strikeout, colour, and a sample.
#pragma once

#include <QColor>
#include <QDialog>

#include "platform/platform.h"
#include "platform/qt/above_clock.h"
#include "platform/qt/units.h"

class QCheckBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace quorvel::qt {

class FontChooser : public QDialog {
 public:
  // The colour dialog it opens keeps clear of the clock and above it too.
  FontChooser(const FontDialogRequest& request, const Metrics& metrics, AboveClock& aboveClock,
              QWidget* parent);

  // What the user chose; the size is the one shown, within the limits asked for. OK is there
  // only while the face is not blank.
  CharacterStyle Answer() const;

 private:
  // The face as it will be taken: the field's text without blanks around it.
  QString FaceName() const;
  void FaceChanged();
  void ChooseColour();
  void ShowColour();
  void ShowSample();

  Metrics metrics_;
  AboveClock& aboveClock_;
  QColor colour_;
  // Children of the dialog, deleted with it.
  QFontComboBox* face_;
  QSpinBox* size_;
  QCheckBox* bold_;
  QCheckBox* italic_;
  QCheckBox* underline_;
  QCheckBox* strikeOut_;
  QPushButton* colourButton_;
  QLabel* sample_;
  QPushButton* ok_ = nullptr;
};

}  // namespace quorvel::qt
