// SPDX-License-Identifier: MIT
#include "core/glyph_shapes.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel {
namespace {

// Exercises GlyphShapes, which keeps shapes under keys up to a fixed number. A key is made from a
// text, a style and a pixel scale; Keep stores a shape under it, and Find gives a pointer to that
// shape or null. The first test settles which inputs make keys differ, the others which shape goes
// when there is no room. Find counts as a use just as Keep does, so the order of calls in these
// tests decides what is still there at the end.
GlyphKey Key(const std::string& text, const std::string& face = "Arial", std::int32_t size = 28,
             PixelScale scale = {15, 15}) {
  CharacterStyle style;
  style.face = face;
  style.size = size;
  return GlyphKey::For(text, style, scale);
}

// A width of its own marks each shape, so a Find that returned another key's shape would be
// noticed.
Shape ShapeOfWidth(int width) { return {{0, 0, width, 1}}; }

TEST(GlyphShapes, EachThingTheShapeDependsOnMakesAKeyOfItsOwn) {
  CharacterStyle style;
  style.face = "Arial";
  style.size = 28;
  const GlyphKey plain = GlyphKey::For("8", style, {15, 15});
  // Each change works on fresh copies, so every key differs from the plain one in a single thing.
  auto with = [&](auto change) {
    CharacterStyle other = style;
    PixelScale scale{15, 15};
    std::string text = "8";
    change(other, scale, text);
    return GlyphKey::For(text, other, scale);
  };
  const GlyphKey others[] = {
      with([](CharacterStyle&, PixelScale&, std::string& t) { t = "9"; }),
      with([](CharacterStyle& s, PixelScale&, std::string&) { s.face = "Arial Black"; }),
      with([](CharacterStyle& s, PixelScale&, std::string&) { s.size = 29; }),
      with([](CharacterStyle& s, PixelScale&, std::string&) { s.bold = true; }),
      with([](CharacterStyle& s, PixelScale&, std::string&) { s.italic = true; }),
      with([](CharacterStyle& s, PixelScale&, std::string&) { s.strikeout = true; }),
      with([](CharacterStyle& s, PixelScale&, std::string&) { s.underline = true; }),
      with([](CharacterStyle&, PixelScale& p, std::string&) { p.twipsPerPixelX = 10; }),
      with([](CharacterStyle&, PixelScale& p, std::string&) { p.twipsPerPixelY = 10; }),
  };
  // Far more room than the ten keys need, so a null below means an unknown key and not a shape
  // that was pushed out.
  GlyphShapes shapes(100);
  shapes.Keep(plain, ShapeOfWidth(1));
  for (std::size_t i = 0; i < std::size(others); ++i) {
    // Asked before the key is kept: null shows that it equals neither the plain key nor one of the
    // changed keys before it.
    EXPECT_EQ(shapes.Find(others[i]), nullptr) << i;
    shapes.Keep(others[i], ShapeOfWidth(static_cast<int>(i) + 2));
  }
  ASSERT_NE(shapes.Find(plain), nullptr);
  EXPECT_EQ(*shapes.Find(plain), ShapeOfWidth(1));
  for (std::size_t i = 0; i < std::size(others); ++i)
    EXPECT_EQ(*shapes.Find(others[i]), ShapeOfWidth(static_cast<int>(i) + 2)) << i;
  // The colour fills the shape and changes nothing of it.
  CharacterStyle red = style;
  red.colour = 255;
  EXPECT_NE(shapes.Find(GlyphKey::For("8", red, {15, 15})), nullptr);
}

TEST(GlyphShapes, BeyondItsCapacityTheShapeUsedLongestAgoGoes) {
  GlyphShapes shapes(3);
  shapes.Keep(Key("1"), ShapeOfWidth(1));
  shapes.Keep(Key("2"), ShapeOfWidth(2));
  shapes.Keep(Key("3"), ShapeOfWidth(3));
  ASSERT_NE(shapes.Find(Key("1")), nullptr);  // "2" is now the one used longest ago
  shapes.Keep(Key("4"), ShapeOfWidth(4));
  EXPECT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes.Find(Key("2")), nullptr);
  for (const char* kept : {"1", "3", "4"}) EXPECT_NE(shapes.Find(Key(kept)), nullptr) << kept;

  GlyphShapes one(1);
  one.Keep(Key("1"), ShapeOfWidth(1));
  one.Keep(Key("2"), ShapeOfWidth(2));
  EXPECT_EQ(one.size(), 1u);
  EXPECT_EQ(one.Find(Key("1")), nullptr);
  EXPECT_NE(one.Find(Key("2")), nullptr);
  // With no capacity a Keep stores nothing, and the key is not found afterwards.
  GlyphShapes none(0);
  none.Keep(Key("1"), ShapeOfWidth(1));
  EXPECT_EQ(none.size(), 0u);
  EXPECT_EQ(none.Find(Key("1")), nullptr);
}

TEST(GlyphShapes, KeepingAKeyAgainReplacesItsShapeAndCountsAsAUse) {
  GlyphShapes shapes(2);
  shapes.Keep(Key("1"), ShapeOfWidth(1));
  shapes.Keep(Key("2"), ShapeOfWidth(2));
  // The size stays 2, and "1" becomes the one used last. When "3" needs room, "2" goes, though "1"
  // was first kept before it.
  shapes.Keep(Key("1"), ShapeOfWidth(9));
  shapes.Keep(Key("3"), ShapeOfWidth(3));
  EXPECT_EQ(shapes.size(), 2u);
  ASSERT_NE(shapes.Find(Key("1")), nullptr);
  EXPECT_EQ(*shapes.Find(Key("1")), ShapeOfWidth(9));
  EXPECT_EQ(shapes.Find(Key("2")), nullptr);
}

}  // namespace
}  // namespace quorvel
