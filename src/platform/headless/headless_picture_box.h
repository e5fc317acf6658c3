// SPDX-License-Identifier: MIT
// The headless toolkit's picture box: an image in memory into which Print draws the glyphs a
// test drew by hand, recording the font each text was printed with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace quorvel::headless {

class HeadlessToolkit;

// A glyph a test draws by hand: '#' marks pixels printed in the fore colour, anything else is
// left as the image was. Rows may reach beyond the cell (an italic overhang).
struct Glyph {
  int cellWidth = 0;
  int cellHeight = 0;
  std::vector<std::string> rows;
};

class HeadlessPictureBox : public PictureBox {
 public:
  explicit HeadlessPictureBox(HeadlessToolkit& toolkit);
  ~HeadlessPictureBox() override;
  void Clear() override;
  void SetFontFace(const std::string& face) override { font_.face = face; }
  void SetFontSize(float points) override { font_.size = points; }
  void SetFontBold(bool on) override { font_.bold = on; }
  void SetFontItalic(bool on) override { font_.italic = on; }
  void SetFontStrikeout(bool on) override { font_.strikeout = on; }
  void SetFontUnderline(bool on) override { font_.underline = on; }
  void SetScale(PixelScale scale) override { scale_ = scale; }
  float TextWidth(const std::string& text) override;
  float TextHeight(const std::string& text) override;
  void SetWidth(float twips) override;
  void SetHeight(float twips) override;
  void SetBackColour(Colour colour) override;
  void SetForeColour(Colour colour) override { foreColour_ = colour; }
  void Print(const std::string& text) override;
  PixelView Pixels() const override;

  struct Font {
    std::string face;
    float size = 0;  // points
    bool bold = false, italic = false, strikeout = false, underline = false;
  };
  // What each Print drew with, in order.
  struct Printed {
    std::string text;
    Font font;
    PixelScale scale;  // the resolution the image was drawn for
  };
  const std::vector<Printed>& printed() const { return printed_; }
  // The size last set, in twips, and the pixels the image holds for it.
  float widthTwips() const { return widthTwips_; }
  float heightTwips() const { return heightTwips_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  // The memory the image holds, in pixels: what it grew to, since it never gives any back.
  std::size_t heldPixels() const { return pixels_.capacity(); }

 private:
  const Glyph& GlyphOf(const std::string& text) const;
  void Resize();
  PixelScale Scale() const;

  HeadlessToolkit& toolkit_;
  Font font_;
  std::optional<PixelScale> scale_;  // none set: the toolkit's at each moment
  float widthTwips_ = 0, heightTwips_ = 0;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  Colour backColour_ = kWhite, foreColour_ = kBlack;
  std::vector<std::uint32_t> pixels_;
  std::vector<Printed> printed_;
};

}  // namespace quorvel::headless
