// SPDX-License-Identifier: MIT
// Provides the picture box: Clear, the font properties, TextWidth and TextHeight (Qt's metrics of
// the current font), Print, and the kept image as a pixel view.
// Glyph edges are not smoothed: the window fills its whole shape with one colour, and grey edge
// pixels would only widen the shape.
#include "platform/qt/picture_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/qt/colours.h"

namespace quorvel::qt {

QtPictureBox::QtPictureBox(const Metrics& metrics) : size_(metrics) {
  font_.setStyleStrategy(QFont::NoAntialias);
  SetFontSize(12);
  Recreate();
}

void QtPictureBox::Recreate() {
  pixelWidth_ = size_.width();
  pixelHeight_ = size_.height();
  image_ = QImage(std::max(pixelWidth_, 1), std::max(pixelHeight_, 1), QImage::Format_RGB32);
  if (image_.isNull()) pixelWidth_ = pixelHeight_ = 0;
  Clear();
}

void QtPictureBox::Clear() {
  if (!image_.isNull()) image_.fill(ToQColor(backColour_));
}

void QtPictureBox::SetFontFace(const std::string& face) {
  font_.setFamily(QString::fromStdString(face));
}

void QtPictureBox::SetFontSize(float points) {
  fontPoints_ = points;
  font_.setPixelSize(FontPixels(points, size_.scale()));
}

void QtPictureBox::SetScale(PixelScale scale) {
  if (scale == size_.scale()) return;
  size_.SetScale(scale);
  SetFontSize(fontPoints_);
}

float QtPictureBox::TextWidth(const std::string& text) {
  return static_cast<float>(QFontMetrics(font_).horizontalAdvance(QString::fromStdString(text)));
}

float QtPictureBox::TextHeight(const std::string&) {
  return static_cast<float>(QFontMetrics(font_).height());
}

void QtPictureBox::SetWidth(float twips) {
  size_.SetWidth(twips);
  Recreate();
}

void QtPictureBox::SetHeight(float twips) {
  size_.SetHeight(twips);
  Recreate();
}

void QtPictureBox::SetBackColour(Colour colour) {
  backColour_ = colour;
  Clear();
}

void QtPictureBox::Print(const std::string& text) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font_);
  painter.setPen(ToQColor(foreColour_));
  // The text's cell, not its baseline, starts at the print position.
  painter.drawText(QPoint(0, QFontMetrics(font_).ascent()), QString::fromStdString(text));
}

PixelView QtPictureBox::Pixels() const {
  if (image_.isNull()) return {};
  return {reinterpret_cast<const std::uint32_t*>(image_.constBits()), pixelWidth_, pixelHeight_,
          static_cast<int>(image_.bytesPerLine() / 4)};
}

}  // namespace quorvel::qt
