// The off-screen picture every glyph is printed into: a 32-bit QImage, so the clock reads its
// pixels straight from memory.
#pragma once

#include <QFont>
#include <QImage>
#include <string>

#include "platform/platform.h"
#include "platform/qt/units.h"

namespace quorvel::qt {

class QtPictureBox : public PictureBox {
 public:
  explicit QtPictureBox(const Metrics& metrics);

  void Cls() override;
  void SetFontName(const std::string& face) override;
  void SetFontSize(float points) override;
  void SetFontBold(bool on) override { font_.setBold(on); }
  void SetFontItalic(bool on) override { font_.setItalic(on); }
  void SetFontStrikethru(bool on) override { font_.setStrikeOut(on); }
  void SetFontUnderline(bool on) override { font_.setUnderline(on); }
  float TextWidth(const std::string& text) override;
  float TextHeight(const std::string& text) override;
  float Width() const override { return width_; }
  float Height() const override { return height_; }
  void SetWidth(float twips) override;
  void SetHeight(float twips) override;
  int ScaleWidth() const override { return pixelWidth_; }
  int ScaleHeight() const override { return pixelHeight_; }
  void SetBackColor(Colour colour) override;
  void SetForeColor(Colour colour) override { foreColor_ = colour; }
  void Print(const std::string& text) override;
  PixelView Pixels() const override;

 private:
  void Recreate();

  Metrics metrics_;
  QImage image_;
  float width_ = 0, height_ = 0;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  Colour backColor_ = 0xFFFFFF, foreColor_ = 0;
  QFont font_;
};

}  // namespace quorvel::qt
