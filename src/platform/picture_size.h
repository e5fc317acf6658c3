// The size of a picture box's image: the whole pixels nearest to the twips the clock gives it,
// rounded as window geometry is, none for less than half a pixel. No OS or toolkit header: both
// backends size their images by it.
#pragma once

#include <algorithm>

#include "core/units.h"

namespace quorvel {

class PictureSize {
 public:
  PictureSize(float twipsPerPixelX, float twipsPerPixelY)
      : twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {}

  void SetWidth(float twips) { width_ = std::max(0, TwipsToPixels(twips, twipsPerPixelX_)); }
  void SetHeight(float twips) { height_ = std::max(0, TwipsToPixels(twips, twipsPerPixelY_)); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  float twipsPerPixelX_, twipsPerPixelY_;
  int width_ = 0, height_ = 0;
};

}  // namespace quorvel
