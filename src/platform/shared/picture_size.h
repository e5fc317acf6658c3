// SPDX-License-Identifier: MIT
// The size of a picture box's image: the whole pixels nearest to the twips the clock gives it,
// rounded as window geometry is, none for less than half a pixel. No OS or toolkit header: both
// backends size their images by it.
#pragma once

#include <algorithm>

#include "core/units.h"

namespace quorvel {

class PictureSize {
 public:
  explicit PictureSize(PixelScale scale) : scale_(scale) {}

  // For the sizes set after it.
  void SetScale(PixelScale scale) { scale_ = scale; }
  PixelScale scale() const { return scale_; }
  void SetWidth(float twips) { width_ = std::max(0, TwipsToPixels(twips, scale_.twipsPerPixelX)); }
  void SetHeight(float twips) {
    height_ = std::max(0, TwipsToPixels(twips, scale_.twipsPerPixelY));
  }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  PixelScale scale_;
  int width_ = 0, height_ = 0;
};

}  // namespace quorvel
