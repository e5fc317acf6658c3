// SPDX-License-Identifier: MIT
// Bringing back a clock that no screen shows: the decision, the move arithmetic, and the clock
// doing it at start-up and when the screens change.
#include "core/rescue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "clock/exit.h"
#include "core/default_layout.h"
#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

const TwipsRect kScreen{0, 0, 15360, 11520};  // 1024 x 768 px at 15 twips per pixel

TEST(AnyPartOnScreen, ASharedAreaCountsAnEdgeDoesNot) {
  struct Case {
    const char* name;
    TwipsRect part;
    bool onScreen;
  } cases[] = {
      {"inside", {100, 100, 200, 200}, true},
      {"over the left edge", {-100, 100, 1, 200}, true},
      {"touching the left edge from outside", {-100, 100, 0, 200}, false},
      {"touching the right edge from outside", {15360, 100, 15400, 200}, false},
      {"over the bottom-right corner", {15350, 11510, 16000, 12000}, true},
      {"beyond the bottom", {100, 11520, 200, 11600}, false},
      {"far above", {100, -1e30f, 200, -1e29f}, false},
      {"without area, inside", {100, 100, 100, 200}, false},
      {"without height, inside", {100, 100, 200, 100}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(AnyPartOnScreen({c.part}, {kScreen}), c.onScreen) << c.name;
}

TEST(AnyPartOnScreen, AnyPartOnAnyScreen) {
  const TwipsRect second{15360, 0, 30720, 11520};
  EXPECT_TRUE(AnyPartOnScreen({{-500, 0, -100, 10}, {20000, 50, 20100, 60}}, {kScreen, second}));
  EXPECT_FALSE(AnyPartOnScreen({{-500, 0, -100, 10}, {40000, 50, 40100, 60}}, {kScreen, second}));
  EXPECT_FALSE(AnyPartOnScreen({}, {kScreen}));
}

TEST(Bounds, HoldsEveryPartWithArea) {
  const TwipsRect b = Bounds({{10, 20, 30, 40}, {0, 0, 0, 100}, {-5, 35, 12, 90}});
  EXPECT_EQ(b.left, -5);
  EXPECT_EQ(b.top, 20);
  EXPECT_EQ(b.right, 30);
  EXPECT_EQ(b.bottom, 90);
  EXPECT_TRUE(Bounds({{0, 0, 0, 100}}).Empty());
  const TwipsRect first = Bounds({{-10, -20, 100, 200}, {0, 0, 50, 60}});
  EXPECT_EQ(first.left, -10);
  EXPECT_EQ(first.top, -20);
  EXPECT_EQ(first.right, 100);
  EXPECT_EQ(first.bottom, 200) << "a later part inside the first one moves no edge";
}

TEST(RescueOffset, PutsTheAnchorHomeAndTheBoundsOnTheScreenOnlyWhereNothingShowsThen) {
  struct Case {
    const char* name;
    std::vector<TwipsRect> parts;
    float anchorLeft, anchorTop;
    float dx, dy;
  } cases[] = {
      // Home is (14300, 105).
      {"shows at home", {{30000, 30000, 31500, 31500}}, 30000, 30000, -15700, -29895},
      {"one part over the screen at home: nothing more",
       {{-90000, 0, 1000, 900}},
       0,
       0,
       14300,
       105},
      {"nothing at home shows: shifted in past the right edge",
       {{50000, 0, 51000, 900}, {52000, 0, 52500, 900}},
       0,
       0,
       14300 - (66800 - 15360),
       105},
      {"nothing at home shows: shifted in past the bottom edge",
       {{0, 30000, 900, 31000}},
       0,
       0,
       14300,
       105 - (31105 - 11520)},
      {"larger than the screen: its left edge shows", {{0, 0, 40000, 900}}, -100000, 0, 0, 105},
  };
  for (const Case& c : cases) {
    const TwipsOffset o = RescueOffset(c.parts, c.anchorLeft, c.anchorTop, 14300, 105, kScreen);
    EXPECT_EQ(o.dx, c.dx) << c.name;
    EXPECT_EQ(o.dy, c.dy) << c.name;
  }
}

class RescueTest : public ClockTest {
 protected:
  // Every part placed by the file `dx`, `dy` twips from its default place.
  void StoreShiftedLayout(float dx, float dy) {
    const std::int32_t origin = LayoutOrigin(toolkit.ScreenWidth());
    for (int i = 0; i < kCharacterCount; ++i) {
      toolkit.SetStored("X" + std::to_string(i),
                        std::to_string(origin + kDefaultCharacters[i].xOffset + dx));
      toolkit.SetStored("Y" + std::to_string(i), std::to_string(kDefaultCharacters[i].y + dy));
    }
    toolkit.SetStored("XB", std::to_string(origin + kDefaultBackground.xOffset + dx));
    toolkit.SetStored("YB", std::to_string(kDefaultBackground.y + dy));
  }
  // The menu's reset, confirmed.
  void Reset() {
    toolkit.messageAnswers.push_back(MessageAnswer::kYes);
    toolkit.menuChoices.push_back(kResetItem);
    CharacterOnScreen(0).events().MouseDown(kRightButton, 0, 0, 0);
  }
  // The backend reports screen changes to the hidden host window.
  headless::HeadlessWindow& HostOnScreen() {
    return static_cast<headless::HeadlessWindow&>(clock->host().window());
  }
  void ExpectDefaultPlaces() {
    const std::int32_t origin = LayoutOrigin(toolkit.ScreenWidth());
    for (int i = 0; i < kCharacterCount; ++i) {
      EXPECT_FLOAT_EQ(CharacterOnScreen(i).Left(), origin + kDefaultCharacters[i].xOffset) << i;
      EXPECT_FLOAT_EQ(CharacterOnScreen(i).Top(), kDefaultCharacters[i].y) << i;
    }
    EXPECT_FLOAT_EQ(SquareOnScreen().Left(), origin + kDefaultBackground.xOffset);
    EXPECT_FLOAT_EQ(SquareOnScreen().Top(), kDefaultBackground.y);
  }
};

TEST_F(RescueTest, ALayoutBeyondEachEdgeComesBackWholeAtStart) {
  const std::pair<float, float> beyond[] = {{-200000, 0}, {200000, 0}, {0, -200000}, {0, 200000}};
  for (const auto& [dx, dy] : beyond) {
    SCOPED_TRACE(std::to_string(dx) + ", " + std::to_string(dy));
    toolkit.files.clear();
    StoreShiftedLayout(dx, dy);
    Start();
    ExpectDefaultPlaces();
  }
}

std::vector<std::pair<float, float>> PlacesRelativeToTheSquare(Clock& clock) {
  Window& square = clock.square();
  std::vector<std::pair<float, float>> places;
  for (int i = 0; i < kCharacterCount; ++i) {
    Window& w = clock.characterWindow(i);
    places.emplace_back(w.Left() - square.Left(), w.Top() - square.Top());
  }
  return places;
}

// A float that far out holds no offsets of a few hundred twips: the file's windows all stand at
// one place, and come back to the square's home together.
TEST_F(RescueTest, PlacesAsFarAsAFloatReachesComeBackToo) {
  StoreShiftedLayout(1e30f, -1e30f);
  Start();
  const float home = LayoutOrigin(toolkit.ScreenWidth()) + kDefaultBackground.xOffset;
  for (int i = 0; i < kCharacterCount; ++i) {
    EXPECT_FLOAT_EQ(CharacterOnScreen(i).Left(), home) << i;
    EXPECT_FLOAT_EQ(CharacterOnScreen(i).Top(), kDefaultBackground.y) << i;
  }
  EXPECT_FLOAT_EQ(SquareOnScreen().Left(), home);
}

TEST_F(RescueTest, TheGroupMovesAsOneTheSquareToItsHome) {
  // Beyond the left edge, the seconds 3000 twips further right than the default puts them.
  StoreShiftedLayout(-40000, 0);
  const std::int32_t origin = LayoutOrigin(toolkit.ScreenWidth());
  toolkit.SetStored("X7", std::to_string(origin + kDefaultCharacters[7].xOffset - 37000));
  Start();
  std::vector<std::pair<float, float>> expected;
  for (int i = 0; i < kCharacterCount; ++i) {
    expected.emplace_back(
        kDefaultCharacters[i].xOffset - kDefaultBackground.xOffset + (i == 7 ? 3000 : 0),
        kDefaultCharacters[i].y - kDefaultBackground.y);
  }
  EXPECT_EQ(PlacesRelativeToTheSquare(*clock), expected);
  EXPECT_FLOAT_EQ(SquareOnScreen().Left(), origin + kDefaultBackground.xOffset);
  EXPECT_FLOAT_EQ(SquareOnScreen().Top(), kDefaultBackground.y);
}

TEST_F(RescueTest, WithTheSquareHiddenTheCharactersAreBroughtOntoTheScreen) {
  // The characters in a row far right of the screen, the hidden square farther left of it.
  for (int i = 0; i < kCharacterCount; ++i) {
    toolkit.SetStored("X" + std::to_string(i), std::to_string(300000 + 1500 * i));
    toolkit.SetStored("Y" + std::to_string(i), "3000");
  }
  toolkit.SetStored("XB", "-300000");
  toolkit.SetStored("YB", "3000");
  toolkit.SetStored("DisplayB", "FALSE");
  Start();
  const auto places = PlacesRelativeToTheSquare(*clock);
  for (int i = 0; i < kCharacterCount; ++i) {
    EXPECT_FLOAT_EQ(places[i].first, 600000 + 1500 * i) << i;
    EXPECT_FLOAT_EQ(places[i].second, 0) << i;
  }
  // The row's glyphs end at the screen's right edge.
  const float last = CharacterOnScreen(7).Left();
  int right = 0;
  for (const PixelRect& r : Character(7).shape) right = std::max(right, r.right);
  EXPECT_FLOAT_EQ(last + right * toolkit.twipsPerPixelX, toolkit.ScreenWidth());
  // Its height fits the screen where the square's home puts it: only the width was shifted.
  EXPECT_FLOAT_EQ(CharacterOnScreen(0).Top(), kDefaultBackground.y);
}

TEST_F(RescueTest, AClockWithAnyPartOnTheScreenStaysWhereItIs) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> stored;
  } cases[] = {
      // Every character beyond the left edge, the square's last 4 pixels on the screen.
      {"the square's edge",
       {{"XB", "-900"},
        {"YB", "100"},
        {"X0", "-20000"},
        {"Y0", "0"},
        {"X1", "-20000"},
        {"Y1", "0"},
        {"X2", "-20000"},
        {"Y2", "0"},
        {"X3", "-20000"},
        {"Y3", "0"},
        {"X4", "-20000"},
        {"Y4", "0"},
        {"X5", "-20000"},
        {"Y5", "0"},
        {"X6", "-20000"},
        {"Y6", "0"},
        {"X7", "-20000"},
        {"Y7", "0"}}},
      // The square hidden far away, one character on the screen.
      {"one character",
       {{"XB", "-90000"},
        {"YB", "100"},
        {"DisplayB", "FALSE"},
        {"X3", "3000"},
        {"Y3", "3000"},
        {"X0", "-20000"},
        {"Y0", "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toolkit.files.clear();
    for (const auto& [key, value] : c.stored) toolkit.SetStored(key, value);
    Start();
    for (const auto& [key, value] : c.stored) {
      if (key[0] == 'X' && key != "XB") {
        EXPECT_FLOAT_EQ(CharacterOnScreen(key[1] - '0').Left(), std::stof(value)) << key;
      }
    }
    EXPECT_FLOAT_EQ(SquareOnScreen().Left(), std::stof(c.stored[0].second));
  }
}

TEST_F(RescueTest, AHiddenCharacterOnTheScreenDoesNotCount) {
  // Only the hidden hour tens stands on the screen; the shown parts are far below it.
  StoreShiftedLayout(0, 90000);
  toolkit.SetStored("Y0", "100");
  toolkit.SetStored("Display0", "FALSE");
  Start();
  EXPECT_FLOAT_EQ(SquareOnScreen().Top(), kDefaultBackground.y);
}

// Twips saved at 96 DPI mean larger pixel places at 144: the top-right layout of a 1280-px
// screen would open past its right edge.
TEST_F(RescueTest, ALayoutSavedAtNinetySixDpiOpensOnTheScreenAtOneFortyFour) {
  toolkit.screenWidthPixels = 1280;
  toolkit.screenHeightPixels = 1024;
  StoreShiftedLayout(0, 0);  // the default places of 15 twips per pixel
  toolkit.twipsPerPixelX = toolkit.twipsPerPixelY = 10;
  Start();
  ExpectDefaultPlaces();
  EXPECT_FLOAT_EQ(SquareOnScreen().Left(), 12800 - 1300 + 240);
}

TEST_F(RescueTest, AScreenThatShrankBringsTheClockBackAndTheExitSavesIt) {
  Start();
  const auto before = PlacesRelativeToTheSquare(*clock);
  // Left as it stands, the default layout of a 1024-px screen lies beyond a 640-px one.
  toolkit.screens = {{0, 0, 640, 480}};
  HostOnScreen().events().ScreensChanged();
  const float home = LayoutOrigin(640 * 15) + kDefaultBackground.xOffset;
  EXPECT_FLOAT_EQ(SquareOnScreen().Left(), home);
  EXPECT_EQ(PlacesRelativeToTheSquare(*clock), before);
  EXPECT_THROW(ExitClock(*clock), headless::ProgramEnded);
  EXPECT_EQ(toolkit.StoredSettings()["XB"], "8540");
}

// The reset lays the clock out from the primary screen as it is now, not as it was at the start.
TEST_F(RescueTest, AResetAfterTheScreenShrankLaysTheClockOutOnTheScreenAsItIsNow) {
  toolkit.screenWidthPixels = 1920;
  Start();
  toolkit.screenWidthPixels = 1024;
  toolkit.screens = {{0, 0, 1024, 768}};
  HostOnScreen().events().ScreensChanged();
  Reset();
  ExpectDefaultPlaces();
  EXPECT_FLOAT_EQ(SquareOnScreen().Left(), 14300);
}

// A primary screen that does not start at the desktop's origin: the default layout, which counts
// from there, would show nowhere, so the reset brings it onto the primary screen.
TEST_F(RescueTest, AResetWhoseLayoutNoScreenShowsBringsItBack) {
  toolkit.screens = {{1024, 0, 2048, 768}};
  Start();
  Reset();
  const float home = 1024 * 15 + LayoutOrigin(1024 * 15) + kDefaultBackground.xOffset;
  EXPECT_FLOAT_EQ(SquareOnScreen().Left(), home);
  EXPECT_FLOAT_EQ(CharacterOnScreen(0).Left() - SquareOnScreen().Left(),
                  kDefaultCharacters[0].xOffset - kDefaultBackground.xOffset);
}

TEST_F(RescueTest, AScreenThatStillShowsTheClockChangesNothing) {
  Start();
  const float left = SquareOnScreen().Left();
  toolkit.screens = {{0, 0, 1024, 768}, {1024, 0, 2048, 768}};
  HostOnScreen().events().ScreensChanged();
  EXPECT_FLOAT_EQ(SquareOnScreen().Left(), left);
}

}  // namespace
}  // namespace quorvel::testing
