// SPDX-License-Identifier: MIT
// Provides the modal dialogs: message boxes with the program's title, the composed font dialog
// and Qt's colour dialog with the clock's custom colours. Qt's dialogs cannot fail to open, so
// their answers are chosen or cancelled, never failed.
#include <QColorDialog>
#include <QMessageBox>
#include <algorithm>

#include "platform/ini/utf8_cut.h"
#include "platform/qt/colours.h"
#include "platform/qt/font_dialog.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/window.h"

namespace quorvel::qt {
namespace {

constexpr char kProgramTitle[] = "Quorvel";

// A dialog's owner is named to the window manager, which knows only the windows it manages: a
// character window or the square owns its dialog as no window at all. (Weston 10's shell
// crashes on a dialog whose owner it does not manage.)
QWidget* OwnerOf(Window* owner) {
  QWidget* widget = owner ? static_cast<QtWindow*>(owner)->widget() : nullptr;
  if (widget && widget->windowFlags().testFlag(Qt::X11BypassWindowManagerHint)) return nullptr;
  return widget;
}

}  // namespace

MessageAnswer QtToolkit::ShowMessageBox(const std::string& text, MessageButtons buttons) {
  const bool yesNo = buttons == MessageButtons::kYesNo;
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramTitle),
                  QString::fromStdString(text),
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
  box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
  aboveClock_.Keep(box);
  box.exec();
  // Escape and the close button press No, the box's only button with a "no" role.
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return MessageAnswer::kYes;
    case QMessageBox::No: return MessageAnswer::kNo;
    default: return MessageAnswer::kOk;
  }
}

DialogAnswer<CharacterStyle> QtToolkit::RunFontDialog(Window* owner,
                                                      const FontDialogRequest& request) {
  FontChooser dialog(request, metrics_, aboveClock_, OwnerOf(owner));
  aboveClock_.Keep(dialog);
  if (dialog.exec() != QDialog::Accepted) return {DialogOutcome::kCancelled, {}};
  return {DialogOutcome::kChosen, dialog.Answer()};
}

DialogAnswer<Colour> QtToolkit::RunColourDialog(Window* owner, Colour initial,
                                                const std::vector<Colour>& customColours) {
  const int custom =
      std::min<int>(QColorDialog::customCount(), static_cast<int>(customColours.size()));
  for (int i = 0; i < custom; ++i) QColorDialog::setCustomColor(i, ToQColor(customColours[i]));
  QColorDialog dialog(ToQColor(initial), OwnerOf(owner));
  // Qt's own dialog shows the custom colours; a desktop's native one may not.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  aboveClock_.Keep(dialog);
  if (dialog.exec() != QDialog::Accepted) return {DialogOutcome::kCancelled, 0};
  return {DialogOutcome::kChosen, FromQColor(dialog.selectedColor())};
}

// The face name field holds UTF-8 here.
std::string QtToolkit::CutToDialogFaceName(const std::string& text, std::size_t bytes) const {
  return std::string(ini::CutUtf8(text, bytes));
}

}  // namespace quorvel::qt
