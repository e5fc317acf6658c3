// SPDX-License-Identifier: MIT
#include "core/glyph_shapes.h"

#include <tuple>

namespace quorvel {

GlyphKey GlyphKey::For(const std::string& text, const CharacterStyle& style, PixelScale scale) {
  // Filled by position, so the order must follow GlyphKey's fields; two swapped bools would still
  // compile.
  return {text,         style.face,      style.size,      style.bold,
          style.italic, style.strikeout, style.underline, scale};
}

// Every field takes part: one left out would let two different glyphs share a shape.
bool GlyphKey::operator<(const GlyphKey& o) const {
  return std::tie(text, face, size, bold, italic, strikeout, underline, scale.twipsPerPixelX,
                  scale.twipsPerPixelY) < std::tie(o.text, o.face, o.size, o.bold, o.italic,
                                                   o.strikeout, o.underline, o.scale.twipsPerPixelX,
                                                   o.scale.twipsPerPixelY);
}

const Shape* GlyphShapes::Find(const GlyphKey& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  // splice moves the node without copying it, so the iterator in index_ stays valid.
  entries_.splice(entries_.begin(), entries_, found->second);
  return &found->second->second;
}

void GlyphShapes::Keep(const GlyphKey& key, Shape shape) {
  // Without this, capacity 0 would equal the empty index's size below and back() would be called
  // on an empty list.
  if (capacity_ == 0) return;
  if (const auto found = index_.find(key); found != index_.end()) {
    found->second->second = std::move(shape);
    entries_.splice(entries_.begin(), entries_, found->second);
    return;
  }
  if (index_.size() == capacity_) {
    // The index entry goes first, as its key is read from the list entry removed next.
    index_.erase(entries_.back().first);
    entries_.pop_back();
  }
  entries_.emplace_front(key, std::move(shape));
  index_.emplace(key, entries_.begin());
}

}  // namespace quorvel
