// SPDX-License-Identifier: MIT
// Provides the font dialog: face, size in points within the limits asked for, bold, italic,
// underline, strikeout and colour, with a sample; the words are Qt's own, translated where Qt's
// translations are installed. The face field takes a name and nothing else: control characters
// typed, pasted or dropped into it are dropped, and OK waits for a name that is not blank.
#include "platform/qt/font_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

#include "core/face_name.h"
#include "platform/qt/colours.h"

namespace quorvel::qt {
namespace {

// Qt's own words, so its translations (where installed) speak the user's language.
QString QtText(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

// Takes the control characters out of the field's text as they come, keeping the cursor where
// it stood among the rest: a name pasted with its line break is the name alone.
class WithoutControlCharacters : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override {
    QString kept;
    int keptBeforeCursor = position;
    for (int i = 0; i < input.size(); ++i) {
      if (!IsControlCharacter(input[i].unicode())) {
        kept += input[i];
      } else if (i < position) {
        --keptBeforeCursor;
      }
    }
    input = kept;
    position = keptBeforeCursor;
    return Acceptable;
  }
};

}  // namespace

FontChooser::FontChooser(const FontDialogRequest& request, const Metrics& metrics,
                         AboveClock& aboveClock, QWidget* parent)
    : QDialog(parent),
      metrics_(metrics),
      aboveClock_(aboveClock),
      colour_(ToQColor(request.preset.colour)),
      face_(new QFontComboBox(this)),
      size_(new QSpinBox(this)),
      bold_(new QCheckBox(QtText("QFontDatabase", "Bold"), this)),
      italic_(new QCheckBox(QtText("QFontDatabase", "Italic"), this)),
      underline_(new QCheckBox(QtText("QFontDialog", "&Underline"), this)),
      strikeOut_(new QCheckBox(QtText("QFontDialog", "Stri&keout"), this)),
      colourButton_(new QPushButton(QtText("QColorDialog", "Select Color"), this)),
      sample_(new QLabel(QStringLiteral("AaBbYyZz"), this)) {
  setWindowTitle(QtText("QFontDialog", "Select Font"));

  const CharacterStyle& preset = request.preset;
  const QString face = QString::fromStdString(preset.face);
  face_->setValidator(new WithoutControlCharacters(face_));
  face_->setCurrentFont(QFont(face));
  // The name as stored, even where another face stands in for it.
  face_->setEditText(face);
  size_->setRange(request.minSize, std::max(request.minSize, request.maxSize));
  // A stored size outside the range shows as its nearest end.
  size_->setValue(preset.size);
  bold_->setChecked(preset.bold);
  italic_->setChecked(preset.italic);
  underline_->setChecked(preset.underline);
  strikeOut_->setChecked(preset.strikeout);
  sample_->setFixedSize(320, 120);
  sample_->setAlignment(Qt::AlignCenter);

  auto* effects = new QGroupBox(QtText("QFontDialog", "Effects"), this);
  auto* effectsLayout = new QVBoxLayout(effects);
  for (QWidget* box :
       std::initializer_list<QWidget*>{bold_, italic_, underline_, strikeOut_, colourButton_})
    effectsLayout->addWidget(box);
  auto* sampleBox = new QGroupBox(QtText("QFontDialog", "Sample"), this);
  (new QVBoxLayout(sampleBox))->addWidget(sample_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);

  auto* fields = new QFormLayout;
  fields->addRow(QtText("QFontDialog", "&Font"), face_);
  fields->addRow(QtText("QFontDialog", "&Size"), size_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(effects);
  layout->addWidget(sampleBox);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(colourButton_, &QPushButton::clicked, this, [this] { ChooseColour(); });
  connect(face_, &QComboBox::currentTextChanged, this, [this] { FaceChanged(); });
  connect(size_, &QSpinBox::valueChanged, this, [this] { ShowSample(); });
  for (QCheckBox* box : {bold_, italic_, underline_, strikeOut_})
    connect(box, &QCheckBox::toggled, this, [this] { ShowSample(); });
  ShowColour();
  FaceChanged();
}

QString FontChooser::FaceName() const { return face_->currentText().trimmed(); }

void FontChooser::FaceChanged() {
  ok_->setEnabled(!FaceName().isEmpty());
  ShowSample();
}

void FontChooser::ChooseColour() {
  QColorDialog dialog(colour_, this);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  aboveClock_.Keep(dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  colour_ = dialog.selectedColor();
  ShowColour();
  ShowSample();
}

void FontChooser::ShowColour() {
  QPixmap swatch(16, 16);
  swatch.fill(colour_);
  colourButton_->setIcon(QIcon(swatch));
}

void FontChooser::ShowSample() {
  QFont font(face_->currentText());
  font.setPixelSize(FontPixels(static_cast<float>(size_->value()), metrics_));
  font.setBold(bold_->isChecked());
  font.setItalic(italic_->isChecked());
  font.setUnderline(underline_->isChecked());
  font.setStrikeOut(strikeOut_->isChecked());
  sample_->setFont(font);
  QPalette palette = sample_->palette();
  palette.setColor(QPalette::WindowText, colour_);
  sample_->setPalette(palette);
}

CharacterStyle FontChooser::Answer() const {
  CharacterStyle answer;
  answer.face = FaceName().toStdString();
  answer.size = size_->value();
  answer.bold = bold_->isChecked();
  answer.italic = italic_->isChecked();
  answer.strikeout = strikeOut_->isChecked();
  answer.underline = underline_->isChecked();
  answer.colour = FromQColor(colour_);
  return answer;
}

}  // namespace quorvel::qt
