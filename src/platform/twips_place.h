// A window's place kept in twips. No OS header: both backends use it.
#pragma once

#include "core/units.h"

namespace quorvel {

// The twips the clock set, with the pixel place that stands for them, so values between pixels
// survive a run; when the window system moves the window itself, its pixel place wins.
class TwipsPlace {
 public:
  TwipsPlace(float twipsPerPixelX, float twipsPerPixelY)
      : twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {}

  // Takes over the window's real pixel place where it differs from the one last set.
  void Follow(int x, int y) {
    if (x != x_) {
      x_ = x;
      left_ = static_cast<float>(x) * twipsPerPixelX_;
    }
    if (y != y_) {
      y_ = y;
      top_ = static_cast<float>(y) * twipsPerPixelY_;
    }
  }
  void SetLeft(float twips) {
    left_ = twips;
    x_ = TwipsToPixels(twips, twipsPerPixelX_);
  }
  void SetTop(float twips) {
    top_ = twips;
    y_ = TwipsToPixels(twips, twipsPerPixelY_);
  }

  float left() const { return left_; }
  float top() const { return top_; }
  int x() const { return x_; }
  int y() const { return y_; }

 private:
  float twipsPerPixelX_, twipsPerPixelY_;
  float left_ = 0, top_ = 0;
  int x_ = 0, y_ = 0;
};

}  // namespace quorvel
