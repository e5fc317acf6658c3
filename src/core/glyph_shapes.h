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

// What is kept of each glyph (its shape, and whatever was made of it once), at most `capacity`
// of them; a new one beyond that takes the place of the one used longest ago, which is destroyed
// with everything it owns.
template <typename Kept>
class GlyphShapes {
 public:
  explicit GlyphShapes(std::size_t capacity) : capacity_(capacity) {}

  // What is kept for the key, now the most recently used; null when nothing is kept.
  Kept* Find(const GlyphKey& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
  }

  void Keep(const GlyphKey& key, Kept kept) {
    if (capacity_ == 0) return;
    if (const auto found = index_.find(key); found != index_.end()) {
      found->second->second = std::move(kept);
      entries_.splice(entries_.begin(), entries_, found->second);
      return;
    }
    if (index_.size() == capacity_) {
      index_.erase(entries_.back().first);
      entries_.pop_back();
    }
    entries_.emplace_front(key, std::move(kept));
    index_.emplace(key, entries_.begin());
  }

  std::size_t size() const { return index_.size(); }

 private:
  using Entries = std::list<std::pair<GlyphKey, Kept>>;  // most recently used first
  std::size_t capacity_;
  Entries entries_;
  std::map<GlyphKey, typename Entries::iterator> index_;
};

}  // namespace quorvel
