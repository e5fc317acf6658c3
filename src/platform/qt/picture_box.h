// SPDX-License-Identifier: MIT
// The off-screen picture every glyph is printed into: a 32-bit QImage, so the clock reads its
// pixels straight from memory.
#pragma once

#include <QFont>
#include <QImage>
#include <string>

#include "platform/platform.h"
#include "platform/qt/units.h"
#include "platform/shared/picture_size.h"

namespace quorvel::qt {

class QtPictureBox : public PictureBox {
 public:
  explicit QtPictureBox(const Metrics& metrics);

  void Clear() override;
  void SetFontFace(const std::string& face) override;
  void SetFontSize(float points) override;
  void SetFontBold(bool on) override { font_.setBold(on); }
  void SetFontItalic(bool on) override { font_.setItalic(on); }
  void SetFontStrikeout(bool on) override { font_.setStrikeOut(on); }
  void SetFontUnderline(bool on) override { font_.setUnderline(on); }
  float TextWidth(const std::string& text) override;
  float TextHeight(const std::string& text) override;
  void SetScale(PixelScale scale) override;
  void SetWidth(float twips) override;
  void SetHeight(float twips) override;
  void SetBackColour(Colour colour) override;
  void SetForeColour(Colour colour) override { foreColour_ = colour; }
  void Print(const std::string& text) override;
  PixelView Pixels() const override;

 private:
  void Recreate();

  PictureSize size_;
  float fontPoints_ = 12;
  QImage image_;
  int pixelWidth_ = 0, pixelHeight_ = 0;  // what the image holds; none where it failed
  Colour backColour_ = kWhite, foreColour_ = kBlack;
  QFont font_;
};

}  // namespace quorvel::qt
