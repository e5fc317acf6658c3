// SPDX-License-Identifier: MIT
#include "core/rescue.h"

#include <algorithm>

namespace quorvel {
namespace {

bool Overlap(const TwipsRect& a, const TwipsRect& b) {
  // The comparisons are strict, so rectangles that only touch share nothing: one ending at 100 and
  // one starting at 100 do not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// How far a span [low, high) moves to lie within [from, to): its low end wins where it does
// not fit.
float IntoSpan(float low, float high, float from, float to) {
  float shift = 0;
  // The order decides which end wins. For a span 50 to 550 going into 0 to 300, this line gives
  // -250, which would put the low end at -200; the next line then replaces the shift with -50, so
  // the span starts at 0 and runs past the far edge.
  if (high > to) shift = to - high;
  if (low + shift < from) shift = from - low;
  return shift;
}

}  // namespace

bool AnyPartOnScreen(const std::vector<TwipsRect>& parts, const std::vector<TwipsRect>& screens) {
  for (const TwipsRect& part : parts) {
    if (part.Empty()) continue;
    for (const TwipsRect& screen : screens) {
      if (Overlap(part, screen)) return true;
    }
  }
  return false;
}

TwipsRect Bounds(const std::vector<TwipsRect>& parts) {
  TwipsRect bounds;
  bool any = false;
  for (const TwipsRect& part : parts) {
    if (part.Empty()) continue;
    if (!any) {
      // The first part with area replaces the zero rectangle outright; merging into it would
      // stretch the bounds to the desktop's origin.
      bounds = part;
      any = true;
      continue;
    }
    bounds.left = std::min(bounds.left, part.left);
    bounds.top = std::min(bounds.top, part.top);
    bounds.right = std::max(bounds.right, part.right);
    bounds.bottom = std::max(bounds.bottom, part.bottom);
  }
  return bounds;
}

TwipsOffset RescueOffset(const std::vector<TwipsRect>& parts, float anchorLeft, float anchorTop,
                         float homeLeft, float homeTop, const TwipsRect& screen) {
  TwipsOffset offset{homeLeft - anchorLeft, homeTop - anchorTop};
  std::vector<TwipsRect> moved = parts;
  for (TwipsRect& part : moved) {
    part.left += offset.dx;
    part.right += offset.dx;
    part.top += offset.dy;
    part.bottom += offset.dy;
  }
  if (AnyPartOnScreen(moved, {screen})) return offset;
  const TwipsRect bounds = Bounds(moved);
  // The bounds are those of the already moved parts, so this shift comes on top of the anchor's
  // offset and does not replace it.
  offset.dx += IntoSpan(bounds.left, bounds.right, screen.left, screen.right);
  offset.dy += IntoSpan(bounds.top, bounds.bottom, screen.top, screen.bottom);
  return offset;
}

}  // namespace quorvel
