// SPDX-License-Identifier: MIT
// The clock started beside a prepared Quorvel.ini: the file moves, hides and colours its parts.
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "clock_test.h"
#include "polling.h"
#include "screen_image.h"
#include "screen_owners.h"

namespace e2e {
namespace {

struct ColourCase {
  int part;      // a character, or kCharacterCount for the background
  uint32_t rgb;  // as the screen shows it, 0xRRGGBB
};

struct SettingsCase {
  std::string name;
  std::string ini;
  Places places;
  Expected expected;
  std::vector<ColourCase> colours;
  int character_at_least_tall =
      -1;  // this character's glyph is at least `min_glyph_height` px tall
  int min_glyph_height = 0;
};

std::ostream& operator<<(std::ostream& out, const SettingsCase& c) { return out << c.name; }

Point AtTwips(int x, int y) { return Point{TwipsToPixels(x), TwipsToPixels(y)}; }

// Every window placed by the file in a rising row, the background below it.
SettingsCase Row(const std::string& name) {
  SettingsCase c;
  c.name = name;
  c.ini = "[Setting]\r\n";
  for (int i = 0; i < kCharacterCount; ++i) {
    // 110 px apart, so no glyph reaches into its neighbour's; each a little lower than the last.
    const int x = 1500 + 1650 * i, y = 3000 + 150 * i;
    c.ini += "X" + std::to_string(i) + "=" + std::to_string(x) + "\r\nY" + std::to_string(i) + "=" +
             std::to_string(y) + "\r\n";
    c.places.characters[i] = AtTwips(x, y);
  }
  c.ini += "XB=1500\r\nYB=9000\r\n";
  c.places.background = AtTwips(1500, 9000);
  return c;
}

// One character and the background hidden.
SettingsCase RowWithHiddenWindows() {
  SettingsCase c = Row("RowWithHiddenWindows");
  c.ini += "Display4=FALSE\r\nColor3=65280\r\nDisplayB=FALSE\r\n";
  c.expected.characters[4] = false;
  c.expected.background = false;
  c.colours = {{3, 0x00FF00}};
  return c;
}

// A colour may be any 32-bit whole number: the bits above its three colour bytes (0x00BBGGRR)
// are kept in the file but never drawn, whatever GDI would make of them.
SettingsCase ColoursBeyondTwentyFourBits() {
  SettingsCase c = Row("ColoursBeyondTwentyFourBits");
  c.ini +=
      "Color0=16777471\r\n"     // 0x010000FF, a palette index to GDI
      "Color1=33619712\r\n"     // 0x0200FF00
      "Color2=-16711681\r\n"    // 0xFF00FFFF
      "Color3=-1\r\n"           // 0xFFFFFFFF
      "Color4=-2147483648\r\n"  // 0x80000000
      "Color5=2147483647\r\n"   // 0x7FFFFFFF
      "Color6=-65536\r\n"       // 0xFFFF0000
      "Color7=16777216\r\n"     // 0x01000000
      "ColorB=-16744448\r\n";   // 0xFF008000
  c.colours = {{0, 0xFF0000}, {1, 0x00FF00}, {2, 0xFFFF00},
               {3, 0xFFFFFF}, {4, 0x000000}, {5, 0xFFFFFF},
               {6, 0x0000FF}, {7, 0x000000}, {kCharacterCount, 0x008000}};
  return c;
}

// A position needs both coordinates; half of one is no position. Colours are 0x00BBGGRR.
SettingsCase HalfGivenPositionsFallBack() {
  SettingsCase c;
  c.name = "HalfGivenPositionsFallBack";
  c.ini =
      "[Setting]\r\nX1=3000\r\nY2=3000\r\nX5=6000\r\nY5=4500\r\nX6=9000\r\nY6=6000\r\nColor6="
      "255\r\n"
      "Size0=60\r\nXB=7500\r\nYB=6000\r\n";
  c.places = DefaultPlaces();
  c.places.characters[5] = AtTwips(6000, 4500);
  c.places.characters[6] = AtTwips(9000, 6000);
  c.places.background = AtTwips(7500, 6000);
  c.colours = {{6, 0xFF0000}};
  // 60 pt is 80 px at 96 DPI; a digit is about two thirds of that, the default sizes give at most
  // 26 px.
  c.character_at_least_tall = 0;
  c.min_glyph_height = 40;
  return c;
}

using PreparedSettingsTest = EachProgramAndCase<ClockTest, SettingsCase>;

TEST_P(PreparedSettingsTest, WindowsStandShowAndColourAsTheFileSays) {
  const SettingsCase& c = TestCase();
  ClockRun run(SharedDesktop(), program(), c.ini);
  ClockWindows windows;
  ASSERT_TRUE(WaitUntilShown(run, c.places, c.expected, windows))
      << "the clock did not show its windows; " << Describe(windows.all) << "The program said:\n"
      << run.Output();
  // Hidden parts go away a fraction of a second after the start; look well after that, twice,
  // to see them stay away.
  for (const int after_ms : {1000, 1700}) {
    std::this_thread::sleep_for(std::chrono::milliseconds(after_ms == 1000 ? 1000 : 700));
    windows = run.Read(c.places);
    SCOPED_TRACE(std::to_string(after_ms) + " ms after the clock showed");
    for (int i = 0; i < kCharacterCount; ++i) {
      SCOPED_TRACE("character " + std::to_string(i));
      const TopLevel* w = windows.Character(i);
      if (!c.expected.characters[i]) {
        if (w != nullptr) {
          EXPECT_FALSE(w->viewable) << *w;
        }
        continue;
      }
      ASSERT_NE(w, nullptr) << "no window at " << c.places.characters[i].x << ","
                            << c.places.characters[i].y << "; " << Describe(windows.all);
      EXPECT_TRUE(w->viewable) << *w;
      EXPECT_NEAR(w->geometry.width, kCharacterWidth, 1) << *w;
      EXPECT_NEAR(w->geometry.height, kCharacterHeight, 1) << *w;
      EXPECT_TRUE(w->shape.shaped && w->shape.area > 0) << *w;
    }
    const TopLevel* b = windows.Background();
    if (c.expected.background) {
      ASSERT_NE(b, nullptr) << "no background at " << c.places.background.x << ","
                            << c.places.background.y << "; " << Describe(windows.all);
      EXPECT_TRUE(b->viewable) << *b;
      EXPECT_EQ(b->geometry.width, kBackgroundSize) << *b;
      EXPECT_EQ(b->geometry.height, kBackgroundSize) << *b;
    } else if (b != nullptr) {
      EXPECT_FALSE(b->viewable) << *b;
    }
    for (size_t u : windows.unmatched) {
      EXPECT_FALSE(windows.all[u].viewable)
          << "a window shows where no part of the clock belongs: " << windows.all[u];
    }
  }

  if (c.character_at_least_tall >= 0) {
    const TopLevel* w = windows.Character(c.character_at_least_tall);
    ASSERT_NE(w, nullptr);
    EXPECT_GE(w->shape.bounds.height, c.min_glyph_height)
        << "the font size from the file is not used: " << *w;
  }

  for (const ColourCase& colour : c.colours) {
    const bool square = colour.part == kCharacterCount;
    SCOPED_TRACE(square ? std::string("colour of the background")
                        : "colour of character " + std::to_string(colour.part));
    ScreenImage image;
    std::pair<uint32_t, double> seen{0, 0.0};
    std::string shown;
    // The program paints after mapping; give it a moment before judging the pixels.
    PollUntil(
        std::chrono::seconds(5),
        [&] {
          CaptureSteady(run, c.places, image, windows);
          const std::optional<size_t> w =
              square ? windows.background : windows.character[colour.part];
          if (!w) return false;
          shown = Describe(windows.all[*w]);
          const ScreenOwners owners(windows.all, kScreenWidth, kScreenHeight);
          seen = DominantColour(owners.Colours(image, *w));
          return seen.first == colour.rgb && seen.second >= 0.9;
        },
        std::chrono::milliseconds(200));
    EXPECT_EQ(Hex(seen.first), Hex(colour.rgb)) << shown;
    EXPECT_GE(seen.second, 0.9) << "share of the glyph's visible pixels in its commonest colour: "
                                << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, PreparedSettingsTest,
                         ::testing::Combine(BothPrograms(),
                                            ::testing::Values(RowWithHiddenWindows(),
                                                              HalfGivenPositionsFallBack(),
                                                              ColoursBeyondTwentyFourBits())),
                         ProgramAndCaseName<SettingsCase>);

}  // namespace
}  // namespace e2e
