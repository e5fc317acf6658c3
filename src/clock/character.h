// SPDX-License-Identifier: MIT
// What the clock knows of one character of "hh:mm:ss": how it is drawn, whether it is wanted,
// and what its window was last given. Its window only reports events; this is its state.
#pragma once

#include <optional>
#include <string>

#include "core/character_style.h"
#include "platform/platform.h"

namespace quorvel {

struct Character {
  CharacterStyle style;
  bool shown = false;
  // Its place in "hh:mm:ss" (0 to 7); none until the start-up or a reset gives it.
  std::optional<int> position;

  // The text it shows. One that differs from the character now due makes the next refresh
  // render it; the empty text forces that.
  std::string shownText;
  // The shape its window was last given, in pixels of the window.
  Shape shape;
  // The resolution its window was last sized for: that of the screen it stood on, which the
  // glyph is drawn at.
  std::optional<PixelScale> sizedFor;
  // Counts the requests to draw it anew. A render during which one came records no text, so the
  // next pass draws the character with what changed.
  unsigned renderRequests = 0;

  // Drawn again at the next pass, whatever it showed.
  void RequestRender() {
    shownText.clear();
    ++renderRequests;
  }
};

}  // namespace quorvel
