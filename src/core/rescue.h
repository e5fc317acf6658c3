// SPDX-License-Identifier: MIT
// Bringing back a clock that no screen shows: whether any of its parts is on a screen, and the
// offset that moves the whole group, its arrangement kept, back to where the default layout
// stands.
#pragma once

#include <vector>

#include "core/twips_rect.h"

namespace quorvel {

// Whether any part shares some area with any screen. Parts without area count for nothing.
bool AnyPartOnScreen(const std::vector<TwipsRect>& parts, const std::vector<TwipsRect>& screens);

// The smallest rectangle holding every part with area; empty when there is none.
TwipsRect Bounds(const std::vector<TwipsRect>& parts);

struct TwipsOffset {
  float dx = 0;
  float dy = 0;
};

// The offset that puts `anchor` (the square's top-left corner) at `home` (its place in the
// default layout). Where no part would show on `screen` even then (the square hidden, the
// characters far from it), the parts' bounds are shifted onto the screen as well: past its
// right and bottom edges first, then its left and top, so bounds larger than the screen show
// from their top-left corner.
TwipsOffset RescueOffset(const std::vector<TwipsRect>& parts, float anchorLeft, float anchorTop,
                         float homeLeft, float homeTop, const TwipsRect& screen);

}  // namespace quorvel
