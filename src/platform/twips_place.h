// A window's place kept in twips. No OS header: both backends use it.
#pragma once

#include "platform/desktop_scales.h"

namespace quorvel {

// The twips the clock set, with the pixel place that stands for them, so values between pixels
// survive a run; when the window system moves the window itself, or the screens change, its
// pixel place wins.
class TwipsPlace {
 public:
  explicit TwipsPlace(const DesktopScales& desktop) : desktop_(desktop) {}

  // Takes over the window's real pixel place where it differs from the one last set.
  void Follow(PixelPoint at) {
    const bool rescaled = desktop_.changes() != changes_;
    if (at.x == pixels_.x && at.y == pixels_.y && !rescaled) return;
    const TwipsPoint twips = desktop_.ToTwips(at);
    if (at.x != pixels_.x || rescaled) twips_.left = twips.left;
    if (at.y != pixels_.y || rescaled) twips_.top = twips.top;
    pixels_ = at;
    changes_ = desktop_.changes();
  }
  void SetLeft(float twips) {
    twips_.left = twips;
    Place();
  }
  void SetTop(float twips) {
    twips_.top = twips;
    Place();
  }

  float left() const { return twips_.left; }
  float top() const { return twips_.top; }
  PixelPoint pixels() const { return pixels_; }

 private:
  void Place() {
    pixels_ = desktop_.ToPixels(twips_);
    changes_ = desktop_.changes();
  }

  const DesktopScales& desktop_;
  TwipsPoint twips_;
  PixelPoint pixels_;
  unsigned changes_ = 0;
};

}  // namespace quorvel
