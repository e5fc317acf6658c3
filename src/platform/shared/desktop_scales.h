// SPDX-License-Identifier: MIT
// How twips stand for pixels on a desktop whose screens may differ in resolution. Each screen
// counts twips at its own resolution from its top-left corner, and that corner stands where the
// first screen's resolution puts it. So a place in twips means the same spot of the same screen
// however the screens' resolutions change, a window drawn at its screen's resolution is sharp
// there, and with one resolution everywhere a place is simply its pixels times the twips per
// pixel. Off every screen the first screen's resolution counts, from the desktop's origin.
// No OS or toolkit header: every backend places its windows by it.
#pragma once

#include <vector>

#include "core/pixels.h"
#include "core/twips_rect.h"
#include "core/units.h"

namespace quorvel {

struct ScreenScale {
  PixelRect pixels;
  PixelScale scale;
  bool operator==(const ScreenScale& o) const { return pixels == o.pixels && scale == o.scale; }
};

struct TwipsPoint {
  float left = 0;
  float top = 0;
};

class DesktopScales {
 public:
  // What stands on the desktop and keeps its place when the screens change.
  class Follower {
   public:
    virtual void ScreensReplaced() = 0;

   protected:
    ~Follower() = default;
  };

  // The resolution of the whole desktop until screens are given.
  explicit DesktopScales(PixelScale primary) : primary_(primary) {}
  // A copy stands for the same screens; nothing follows it.
  DesktopScales(const DesktopScales& other) : primary_(other.primary_), screens_(other.screens_) {}
  DesktopScales& operator=(const DesktopScales&) = delete;

  // The screens, the primary one first. Where they differ from the ones before, every follower
  // hears of it, in the order they joined.
  void SetScreens(std::vector<ScreenScale> screens);
  // A follower hears of every change of screens from here until it leaves.
  void Join(Follower& follower) { followers_.push_back(&follower); }
  void Leave(Follower& follower);

  // The resolution that counts at a pixel, and at a place in twips.
  PixelScale ScaleAtPixel(PixelPoint at) const { return FrameAtPixel(at).scale; }
  // The first screen's resolution, or the desktop's while no screens were given.
  PixelScale Primary() const { return screens_.empty() ? primary_ : screens_.front().scale; }
  PixelScale ScaleAtPlace(TwipsPoint at) const { return FrameAtPlace(at).scale; }
  PixelPoint ToPixels(TwipsPoint place) const;
  TwipsPoint ToTwips(PixelPoint pixel) const;
  // Each screen's rectangle in twips, the primary first; with no screens given, none.
  std::vector<TwipsRect> ScreensInTwips() const;

 private:
  // Where a screen's twips count from, and at what resolution.
  struct Frame {
    PixelPoint pixelOrigin;
    TwipsPoint twipsOrigin;
    PixelScale scale;
  };
  Frame FrameOf(const ScreenScale& screen) const;
  Frame FrameAtPixel(PixelPoint at) const;
  Frame FrameAtPlace(TwipsPoint at) const;

  PixelScale primary_;
  std::vector<ScreenScale> screens_;
  std::vector<Follower*> followers_;
};

}  // namespace quorvel
