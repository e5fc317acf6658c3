// SPDX-License-Identifier: MIT
#include "platform/headless/headless_picture_box.h"

#include <algorithm>

#include "platform/headless/headless_toolkit.h"
#include "platform/shared/picture_size.h"

namespace quorvel::headless {

HeadlessPictureBox::HeadlessPictureBox(HeadlessToolkit& toolkit) : toolkit_(toolkit) {
  ++toolkit_.livePictureBoxes;
}

HeadlessPictureBox::~HeadlessPictureBox() { --toolkit_.livePictureBoxes; }

// Overwrites the pixels but keeps the size and the record of printed texts.
void HeadlessPictureBox::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), static_cast<std::uint32_t>(backColour_));
}

// Texts without a glyph of the test's own get a 4 x 5 cell with a single pixel at (1, 1).
const Glyph& HeadlessPictureBox::GlyphOf(const std::string& text) const {
  // The cell is five pixels high but only two rows are given; the missing ones draw nothing. Being
  // static, it can be returned by reference.
  static const Glyph kDefault{4, 5, {"....", ".#.."}};
  const auto found = toolkit_.glyphs.find(text);
  return found == toolkit_.glyphs.end() ? kDefault : found->second;
}

float HeadlessPictureBox::TextWidth(const std::string& text) {
  return static_cast<float>(GlyphOf(text).cellWidth);
}

float HeadlessPictureBox::TextHeight(const std::string& text) {
  return static_cast<float>(GlyphOf(text).cellHeight);
}

void HeadlessPictureBox::SetWidth(float twips) {
  widthTwips_ = twips;
  Resize();
}

void HeadlessPictureBox::SetHeight(float twips) {
  heightTwips_ = twips;
  Resize();
}

// Until the clock names one, the resolution is the toolkit's at this moment, whatever a test set
// it to.
PixelScale HeadlessPictureBox::Scale() const {
  return scale_.value_or(PixelScale{toolkit_.twipsPerPixelX, toolkit_.twipsPerPixelY});
}

// Recomputes both sides from the stored twips, so either setter may come first. The whole image is
// refilled with the back colour, which loses anything printed before.
void HeadlessPictureBox::Resize() {
  PictureSize size(Scale());
  size.SetWidth(widthTwips_);
  size.SetHeight(heightTwips_);
  pixelWidth_ = size.width();
  pixelHeight_ = size.height();
  // The cast comes before the multiplication so that the product is not computed as an int.
  pixels_.assign(static_cast<std::size_t>(pixelWidth_) * pixelHeight_,
                 static_cast<std::uint32_t>(backColour_));
}

void HeadlessPictureBox::SetBackColour(Colour colour) {
  backColour_ = colour;
  // A new back colour wipes the image, so it has to be set before printing.
  Clear();
}

void HeadlessPictureBox::Print(const std::string& text) {
  printed_.push_back({text, font_, Scale()});
  const Glyph& glyph = GlyphOf(text);
  // Rows and columns are clipped to the image and not to the glyph's cell, which lets an overhang
  // show where the image has room.
  for (int y = 0; y < static_cast<int>(glyph.rows.size()) && y < pixelHeight_; ++y) {
    const std::string& row = glyph.rows[y];
    for (int x = 0; x < static_cast<int>(row.size()) && x < pixelWidth_; ++x) {
      if (row[x] == '#')
        pixels_[static_cast<std::size_t>(y) * pixelWidth_ + x] =
            static_cast<std::uint32_t>(foreColour_);
    }
  }
}

PixelView HeadlessPictureBox::Pixels() const {
  // The view points into this box's own memory, so it must not be used after a resize or once the
  // box is gone.
  return {pixels_.data(), pixelWidth_, pixelHeight_, pixelWidth_};
}

}  // namespace quorvel::headless
