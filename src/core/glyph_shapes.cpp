// SPDX-License-Identifier: MIT
#include "core/glyph_shapes.h"

#include <tuple>

namespace quorvel {

GlyphKey GlyphKey::For(const std::string& text, const CharacterStyle& style, PixelScale scale) {
  return {text,         style.face,      style.size,      style.bold,
          style.italic, style.strikeout, style.underline, scale};
}

bool GlyphKey::operator<(const GlyphKey& o) const {
  return std::tie(text, face, size, bold, italic, strikeout, underline, scale.twipsPerPixelX,
                  scale.twipsPerPixelY) < std::tie(o.text, o.face, o.size, o.bold, o.italic,
                                                   o.strikeout, o.underline, o.scale.twipsPerPixelX,
                                                   o.scale.twipsPerPixelY);
}

}  // namespace quorvel
