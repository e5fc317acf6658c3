// SPDX-License-Identifier: MIT
// A window's place kept in twips. No OS header: both backends use it.
#pragma once

#include "platform/shared/desktop_scales.h"

namespace quorvel {

// The twips the clock set, with the pixel place that stands for them, so values between pixels
// survive a run; when the window system moves the window itself, its pixel place wins.
class TwipsPlace {
 public:
  explicit TwipsPlace(const DesktopScales& desktop) : desktop_(desktop) {}

  // Takes over the window's real pixel place where it differs from the one last set.
  void Follow(PixelPoint at) {
    if (at == pixels_) return;
    const TwipsPoint twips = desktop_.ToTwips(at);
    if (at.x != pixels_.x) twips_.left = twips.left;
    if (at.y != pixels_.y) twips_.top = twips.top;
    pixels_ = at;
  }
  void SetLeft(float twips) {
    twips_.left = twips;
    PlaceAgain();
  }
  void SetTop(float twips) {
    twips_.top = twips;
    PlaceAgain();
  }
  // The pixels the twips stand for on the desktop as it is now.
  void PlaceAgain() { pixels_ = desktop_.ToPixels(twips_); }

  float left() const { return twips_.left; }
  float top() const { return twips_.top; }
  PixelPoint pixels() const { return pixels_; }

 private:
  const DesktopScales& desktop_;
  TwipsPoint twips_;
  PixelPoint pixels_;
};

}  // namespace quorvel
