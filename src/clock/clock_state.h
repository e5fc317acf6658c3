// SPDX-License-Identifier: MIT
// The clock's state: each character's record, the square's, where the default layout stands,
// and how far the running refresh has come.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "clock/character.h"
#include "core/default_layout.h"
#include "core/glyph_shapes.h"
#include "platform/platform.h"

namespace quorvel {

struct ClockState {
  std::array<Character, kCharacterCount> characters;

  bool backgroundShown = false;
  // The resolution the square was last sized for.
  std::optional<PixelScale> squareSizedFor;
  // Twips: the screen's width less 1300, where the default layout's offsets count from.
  std::int32_t layoutOrigin = 0;

  // Every glyph's shape once scanned, for the life of the clock; a few hundred hold the glyphs of
  // many fonts at every resolution of the desktop.
  GlyphShapes glyphShapes{256};

  // A left or middle press is moving the clock.
  bool dragRunning = false;
  // The exit has begun: the windows are being hidden and saved.
  bool ending = false;

  // A refresh asked for while one is rendering waits for it: the running one passes again.
  bool refreshRunning = false;
  bool refreshAgain = false;
  // Counts the passes begun. A pass that finds it moved on after letting events run gives way:
  // a newer pass ran inside it (under a modal window that lets the clock tick) and may have
  // drawn into the canvas it was scanning.
  unsigned passesBegun = 0;
};

}  // namespace quorvel
