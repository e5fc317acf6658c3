// SPDX-License-Identifier: MIT
// The shapes of glyphs already scanned. "hh:mm:ss" in one font shows at most eleven different
// glyphs per window, so after the first minute nearly every second's glyph has been scanned
// before: it is shown from here without printing or scanning it again.
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <utility>

#include "core/character_style.h"
#include "core/pixels.h"
#include "core/units.h"

namespace quorvel {

// Everything a glyph's shape depends on. The colour is not among it: it fills the shape.
struct GlyphKey {
  std::string text;
  std::string face;
  std::int32_t size = 0;
  bool bold = false, italic = false, strikeout = false, underline = false;
  PixelScale scale;

  static GlyphKey For(const std::string& text, const CharacterStyle& style, PixelScale scale);
  bool operator<(const GlyphKey& o) const;
};

// At most `capacity` shapes; a new one beyond that takes the place of the one used longest ago.
class GlyphShapes {
 public:
  explicit GlyphShapes(std::size_t capacity) : capacity_(capacity) {}

  // The shape kept for the key, now the most recently used; null when none is kept.
  const Shape* Find(const GlyphKey& key);
  void Keep(const GlyphKey& key, Shape shape);
  std::size_t size() const { return index_.size(); }

 private:
  using Entries = std::list<std::pair<GlyphKey, Shape>>;  // most recently used first
  std::size_t capacity_;
  Entries entries_;
  std::map<GlyphKey, Entries::iterator> index_;
};

}  // namespace quorvel
