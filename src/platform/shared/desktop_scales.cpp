// SPDX-License-Identifier: MIT
#include "platform/shared/desktop_scales.h"

#include <algorithm>
#include <utility>

namespace quorvel {
namespace {

TwipsRect InTwips(const PixelRect& pixels, const TwipsPoint& origin, const PixelScale& scale) {
  // Only the size of the pixel rectangle counts here; its position comes from the origin, which is
  // already in twips.
  return {origin.left, origin.top,
          origin.left + static_cast<float>(pixels.right - pixels.left) * scale.twipsPerPixelX,
          origin.top + static_cast<float>(pixels.bottom - pixels.top) * scale.twipsPerPixelY};
}

bool Holds(const TwipsRect& r, const TwipsPoint& at) {
  // The right and bottom edges are outside, so a point on the border of two adjoining screens
  // belongs to just one of them.
  return at.left >= r.left && at.left < r.right && at.top >= r.top && at.top < r.bottom;
}

bool Holds(const PixelRect& r, const PixelPoint& at) {
  return at.x >= r.left && at.x < r.right && at.y >= r.top && at.y < r.bottom;
}

}  // namespace

void DesktopScales::SetScreens(std::vector<ScreenScale> screens) {
  // The order counts in this comparison: the same screens with another one first are a change,
  // since the first sets where every corner stands.
  if (screens == screens_) return;
  screens_ = std::move(screens);
  // A follower may leave while it hears of the change.
  const std::vector<Follower*> followers = followers_;
  // The copy keeps the loop valid while followers join or leave. The live list is checked before
  // each call, so one that has left is not called through its pointer; one that joins meanwhile
  // waits for the next change.
  for (Follower* follower : followers) {
    if (std::find(followers_.begin(), followers_.end(), follower) != followers_.end())
      follower->ScreensReplaced();
  }
}

void DesktopScales::Leave(Follower& follower) {
  // Leaving without having joined changes nothing.
  followers_.erase(std::remove(followers_.begin(), followers_.end(), &follower), followers_.end());
}

DesktopScales::Frame DesktopScales::FrameOf(const ScreenScale& screen) const {
  const PixelScale first = Primary();
  const PixelPoint corner{screen.pixels.left, screen.pixels.top};
  // The corner is scaled by the first screen and the inside by the screen's own scale. With 15
  // twips per pixel on the first and 7.5 on a second starting at pixel 1920, the second's corner
  // stands at 28800 twips.
  return {corner,
          {static_cast<float>(corner.x) * first.twipsPerPixelX,
           static_cast<float>(corner.y) * first.twipsPerPixelY},
          screen.scale};
}

DesktopScales::Frame DesktopScales::FrameAtPixel(PixelPoint at) const {
  for (const ScreenScale& screen : screens_) {
    if (Holds(screen.pixels, at)) return FrameOf(screen);
  }
  // Both origins are zero here, so a place off the screens converts by plain scaling.
  return {{}, {}, Primary()};
}

// Where screens of a lower resolution than the first overlap the next one in twips, the one
// listed first wins.
DesktopScales::Frame DesktopScales::FrameAtPlace(TwipsPoint at) const {
  for (const ScreenScale& screen : screens_) {
    const Frame frame = FrameOf(screen);
    // The rectangle is built from the same frame that is returned, so the offset of a place found
    // here is never negative.
    if (Holds(InTwips(screen.pixels, frame.twipsOrigin, frame.scale), at)) return frame;
  }
  return {{}, {}, Primary()};
}

PixelPoint DesktopScales::ToPixels(TwipsPoint place) const {
  // With the screens of the example in FrameOf, 29550 twips lies 750 past the second corner, which
  // is 100 pixels, so x is 2020.
  const Frame frame = FrameAtPlace(place);
  return {frame.pixelOrigin.x +
              TwipsToPixels(place.left - frame.twipsOrigin.left, frame.scale.twipsPerPixelX),
          frame.pixelOrigin.y +
              TwipsToPixels(place.top - frame.twipsOrigin.top, frame.scale.twipsPerPixelY)};
}

TwipsPoint DesktopScales::ToTwips(PixelPoint pixel) const {
  // The screen is looked up in pixels here, not in twips: pixel 2020 gives 28800 + 100 * 7.5 =
  // 29550.
  const Frame frame = FrameAtPixel(pixel);
  return {frame.twipsOrigin.left +
              static_cast<float>(pixel.x - frame.pixelOrigin.x) * frame.scale.twipsPerPixelX,
          frame.twipsOrigin.top +
              static_cast<float>(pixel.y - frame.pixelOrigin.y) * frame.scale.twipsPerPixelY};
}

std::vector<TwipsRect> DesktopScales::ScreensInTwips() const {
  std::vector<TwipsRect> rects;
  for (const ScreenScale& screen : screens_) {
    // These rectangles may overlap or leave gaps in twips even where the screens adjoin in pixels.
    const Frame frame = FrameOf(screen);
    rects.push_back(InTwips(screen.pixels, frame.twipsOrigin, frame.scale));
  }
  return rects;
}

}  // namespace quorvel
