// Glyph edges are not smoothed: the window fills its whole shape with one colour, and grey edge
// pixels would only widen the shape.
#include "platform/qt/picture_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt/colours.h"

namespace quorvel::qt {

QtPictureBox::QtPictureBox(const Metrics& metrics) : metrics_(metrics) {
  font_.setStyleStrategy(QFont::NoAntialias);
  SetFontSize(12);
  Recreate();
}

void QtPictureBox::Recreate() {
  pixelWidth_ = std::max(0, static_cast<int>(std::lround(width_ / metrics_.twipsPerPixelX)));
  pixelHeight_ = std::max(0, static_cast<int>(std::lround(height_ / metrics_.twipsPerPixelY)));
  image_ = QImage(std::max(pixelWidth_, 1), std::max(pixelHeight_, 1), QImage::Format_RGB32);
  if (image_.isNull()) pixelWidth_ = pixelHeight_ = 0;
  Cls();
}

void QtPictureBox::Cls() {
  if (!image_.isNull()) image_.fill(ToQColor(backColor_));
}

void QtPictureBox::SetFontName(const std::string& face) {
  font_.setFamily(QString::fromStdString(face));
}

void QtPictureBox::SetFontSize(float points) { font_.setPixelSize(FontPixels(points, metrics_)); }

float QtPictureBox::TextWidth(const std::string& text) {
  return static_cast<float>(QFontMetrics(font_).horizontalAdvance(QString::fromStdString(text)));
}

float QtPictureBox::TextHeight(const std::string&) {
  return static_cast<float>(QFontMetrics(font_).height());
}

void QtPictureBox::SetWidth(float twips) {
  width_ = twips;
  Recreate();
}

void QtPictureBox::SetHeight(float twips) {
  height_ = twips;
  Recreate();
}

void QtPictureBox::SetBackColor(Colour colour) {
  backColor_ = colour;
  Cls();
}

void QtPictureBox::Print(const std::string& text) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font_);
  painter.setPen(ToQColor(foreColor_));
  // The text's cell, not its baseline, starts at the print position.
  painter.drawText(QPoint(0, QFontMetrics(font_).ascent()), QString::fromStdString(text));
}

PixelView QtPictureBox::Pixels() const {
  if (image_.isNull()) return {};
  return {reinterpret_cast<const std::uint32_t*>(image_.constBits()), pixelWidth_, pixelHeight_,
          static_cast<int>(image_.bytesPerLine() / 4)};
}

}  // namespace quorvel::qt
