// SPDX-License-Identifier: MIT
#include "clock/rescue.h"

#include <vector>

#include "clock/clock.h"
#include "clock/refresh.h"
#include "core/default_layout.h"
#include "core/rescue.h"
#include "core/settings_schema.h"

namespace quorvel {
namespace {

// What shows of the clock, each shown glyph's rectangles and the shown square, in twips of the
// desktop counted from `origin`. Counted from the square, places as far out as a float holds
// keep the arrangement as exactly as the file gave it.
std::vector<TwipsRect> ShownParts(Clock& clock, double originLeft, double originTop) {
  std::vector<TwipsRect> parts;
  auto add = [&](const Window& window, double left, double top, double right, double bottom) {
    const double x = window.Left() - originLeft, y = window.Top() - originTop;
    parts.push_back({static_cast<float>(x + left), static_cast<float>(y + top),
                     static_cast<float>(x + right), static_cast<float>(y + bottom)});
  };
  for (int i = 0; i < kCharacterCount; ++i) {
    const Character& character = clock.character(i);
    if (!character.shown) continue;
    const Window& window = clock.characterWindow(i);
    const PixelScale scale = window.Scale();
    const double perPixelX = scale.twipsPerPixelX, perPixelY = scale.twipsPerPixelY;
    for (const PixelRect& r : character.shape) {
      add(window, r.left * perPixelX, r.top * perPixelY, r.right * perPixelX, r.bottom * perPixelY);
    }
  }
  if (clock.state().backgroundShown) {
    const Window& square = clock.square();
    add(square, 0, 0, square.Width(), square.Height());
  }
  return parts;
}

void MoveBy(Window& window, double originLeft, double originTop, const TwipsOffset& to) {
  window.Move(static_cast<float>(to.dx + (window.Left() - originLeft)),
              static_cast<float>(to.dy + (window.Top() - originTop)));
}

}  // namespace

void BringBackIfLost(Clock& clock) {
  const std::vector<TwipsRect> screens = clock.toolkit().Screens();
  if (screens.empty() || AnyPartOnScreen(ShownParts(clock, 0, 0), screens)) return;

  Window& square = clock.square();
  const double anchorLeft = square.Left(), anchorTop = square.Top();
  const std::vector<TwipsRect> parts = ShownParts(clock, anchorLeft, anchorTop);
  if (Bounds(parts).Empty()) return;
  const TwipsRect& primary = screens.front();
  const BackgroundSettings home =
      DefaultBackgroundSettings(LayoutOrigin(primary.right - primary.left));
  // Where the square goes; every window keeps its place relative to it.
  const TwipsOffset to =
      RescueOffset(parts, 0, 0, primary.left + home.left, primary.top + home.top, primary);
  for (int i = 0; i < kCharacterCount; ++i)
    MoveBy(clock.characterWindow(i), anchorLeft, anchorTop, to);
  MoveBy(square, anchorLeft, anchorTop, to);
}

void FollowScreenChange(Clock& clock) {
  Refresh(clock);
  BringBackIfLost(clock);
}

}  // namespace quorvel
