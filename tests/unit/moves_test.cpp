// SPDX-License-Identifier: MIT
// Presses on the clock's windows: group drags, lone drags, other buttons and the z-order every
// press leaves behind.
#include <algorithm>
#include <cmath>

#include "clock/exit.h"
#include "clock/moves.h"
#include "core/conversions.h"

#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

struct Place {
  float left, top;
  bool operator==(const Place& o) const { return left == o.left && top == o.top; }
};

class MovesTest : public ClockTest {
 protected:
  void SetUp() override {
    // A hidden character and a hidden square take part in group moves all the same.
    toolkit.SetStored("Display3", "FALSE");
    toolkit.SetStored("DisplayB", "FALSE");
    Start();
    Tick();
  }
  // Every clock window's place: the characters 0 to 7, then the square.
  std::vector<Place> Places() {
    std::vector<Place> places;
    for (int i = 0; i < kCharacterCount; ++i)
      places.push_back({CharacterOnScreen(i).Left(), CharacterOnScreen(i).Top()});
    places.push_back({SquareOnScreen().Left(), SquareOnScreen().Top()});
    return places;
  }
  static std::vector<Place> Shifted(std::vector<Place> places, float dx, float dy) {
    for (Place& p : places) p = {p.left + dx, p.top + dy};
    return places;
  }
  void ExpectCharactersAboveSquareSevenUppermost() {
    const auto& z = toolkit.zOrder;
    auto at = [&](const headless::HeadlessWindow* w) {
      return std::find(z.begin(), z.end(), w) - z.begin();
    };
    for (int i = 0; i < kCharacterCount; ++i) {
      EXPECT_GT(at(&CharacterOnScreen(i)), at(&SquareOnScreen())) << i;
      if (i > 0) {
        EXPECT_GT(at(&CharacterOnScreen(i)), at(&CharacterOnScreen(i - 1))) << i;
      }
    }
  }
  static constexpr int kBackgroundSlot = kCharacterCount;
};

TEST_F(MovesTest, LeftDragOfACharacterMovesTheWholeGroup) {
  const std::vector<Place> before = Places();
  CharacterOnScreen(4).moveByX = 300;
  CharacterOnScreen(4).moveByY = -157.5f;
  CharacterOnScreen(4).events().MouseDown(kLeftButton, 0, 10, 10);
  EXPECT_EQ(Places(), Shifted(before, 300, -157.5f));
  EXPECT_EQ(toolkit.systemMoves,
            std::vector<const headless::HeadlessWindow*>{&CharacterOnScreen(4)});
  // The pressed window is where the move left it, never written after it.
  EXPECT_EQ(CharacterOnScreen(4).positionWrites(), std::vector<std::string>{"Move"});
  // The others: Left and Top apart; the square in one move.
  EXPECT_EQ(CharacterOnScreen(3).positionWrites(),
            (std::vector<std::string>{"Move", "Left", "Top"}));
  EXPECT_EQ(SquareOnScreen().positionWrites().back(), "Move");
  ExpectCharactersAboveSquareSevenUppermost();
}

// The move loop lets events run: a second press that lands while the first drag still holds
// the pointer must not start a move of its own, or the first would shift the group by both.
TEST_F(MovesTest, APressDuringADragStartsNoSecondMove) {
  const std::vector<Place> before = Places();
  CharacterOnScreen(2).moveByX = -5000;
  CharacterOnScreen(4).whileMoving = [&] {
    CharacterOnScreen(2).events().MouseDown(kLeftButton, 0, 0, 0);
    CharacterOnScreen(2).events().MouseDown(kRightButton, 0, 0, 0);
  };
  CharacterOnScreen(4).moveByX = 300;
  CharacterOnScreen(4).events().MouseDown(kLeftButton, 0, 10, 10);
  EXPECT_EQ(Places(), Shifted(before, 300, 0));
  EXPECT_EQ(toolkit.systemMoves,
            std::vector<const headless::HeadlessWindow*>{&CharacterOnScreen(4)});
  EXPECT_TRUE(toolkit.menusShown.empty());
}

TEST_F(MovesTest, AnyModifierMovesThePressedWindowAlone) {
  for (int shift :
       {int{kShiftMask}, int{kCtrlMask}, int{kAltMask}, kShiftMask | kCtrlMask,
        kCtrlMask | kAltMask, kShiftMask | kAltMask, kShiftMask | kCtrlMask | kAltMask}) {
    SCOPED_TRACE(shift);
    std::vector<Place> expected = Places();
    expected[6] = {expected[6].left - 45, expected[6].top + 90};
    CharacterOnScreen(6).moveByX = -45;
    CharacterOnScreen(6).moveByY = 90;
    CharacterOnScreen(6).events().MouseDown(kLeftButton, shift, 0, 0);
    EXPECT_EQ(Places(), expected);
    ExpectCharactersAboveSquareSevenUppermost();
  }
}

TEST_F(MovesTest, ClickWithoutMotionMovesNothing) {
  const std::vector<Place> before = Places();
  CharacterOnScreen(0).events().MouseDown(kLeftButton, 0, 0, 0);
  EXPECT_EQ(Places(), before);
  ExpectCharactersAboveSquareSevenUppermost();
}

TEST_F(MovesTest, MiddleButtonStartsNoMoveButRewritesTheGroupInPlace) {
  const std::vector<Place> before = Places();
  CharacterOnScreen(2).moveByX = 500;  // would move, were it a drag
  CharacterOnScreen(2).events().MouseDown(kMiddleButton, 0, 0, 0);
  EXPECT_TRUE(toolkit.systemMoves.empty());
  EXPECT_EQ(Places(), before);
  EXPECT_EQ(CharacterOnScreen(1).positionWrites(),
            (std::vector<std::string>{"Move", "Left", "Top"}));
  ExpectCharactersAboveSquareSevenUppermost();

  const std::size_t writes = CharacterOnScreen(1).positionWrites().size();
  CharacterOnScreen(2).events().MouseDown(kMiddleButton, kShiftMask, 0, 0);
  EXPECT_EQ(CharacterOnScreen(1).positionWrites().size(), writes);
}

TEST_F(MovesTest, DraggingTheSquareMovesAllEightCharacters) {
  const std::vector<Place> before = Places();
  SquareOnScreen().moveByX = -600;
  SquareOnScreen().moveByY = 1200;
  SquareOnScreen().events().MouseDown(kLeftButton, 0, 0, 0);
  EXPECT_EQ(Places(), Shifted(before, -600, 1200));
  ExpectCharactersAboveSquareSevenUppermost();
}

TEST_F(MovesTest, ModifierDragOfTheSquareMovesItAlone) {
  std::vector<Place> expected = Places();
  expected[kBackgroundSlot].left += 150;
  SquareOnScreen().moveByX = 150;
  SquareOnScreen().events().MouseDown(kLeftButton, kCtrlMask, 0, 0);
  EXPECT_EQ(Places(), expected);
  ExpectCharactersAboveSquareSevenUppermost();
}

// Character 0 ends left of the screen, the others still on it.
TEST_F(MovesTest, PositionsAreNeitherRoundedNorKeptOnScreen) {
  CharacterOnScreen(7).moveByX = -15000.25f;
  CharacterOnScreen(7).moveByY = 0.5f;
  const Place before = {CharacterOnScreen(0).Left(), CharacterOnScreen(0).Top()};
  CharacterOnScreen(7).events().MouseDown(kLeftButton, 0, 0, 0);
  EXPECT_EQ(CharacterOnScreen(0).Left(), before.left - 15000.25f);
  EXPECT_LT(CharacterOnScreen(0).Left(), 0);
  EXPECT_EQ(CharacterOnScreen(0).Top(), before.top + 0.5f);
}

// A move that leaves nothing of the clock on any screen, of the whole group or of the one part
// that shows, brings it back as the start-up would.
TEST_F(MovesTest, AMoveThatLosesTheWholeClockBringsItBack) {
  struct Case {
    const char* what;
    int modifiers;
  } const cases[] = {{"the group", 0}, {"the one shown part alone", kShiftMask}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    headless::HeadlessToolkit fresh;
    if (c.modifiers != 0) {
      for (int i = 0; i < kCharacterCount; ++i)
        if (i != 7) fresh.SetStored("Display" + std::to_string(i), "FALSE");
      fresh.SetStored("DisplayB", "FALSE");
    }
    Clock moved(fresh);
    moved.Start();
    auto& seven = static_cast<headless::HeadlessWindow&>(moved.characterWindow(7));
    seven.moveByX = -40000;
    seven.events().MouseDown(kLeftButton, c.modifiers, 0, 0);
    // Some of the glyph's pixels, in twips of the desktop, lie on the 1024-pixel screen again.
    const Shape& glyph = moved.character(7).shape;
    ASSERT_FALSE(glyph.empty());
    int left = glyph.front().left, right = glyph.front().right;
    for (const PixelRect& r : glyph)
      left = std::min(left, r.left), right = std::max(right, r.right);
    EXPECT_GT(seven.Left() + right * 15, 0) << "the clock stayed off the screen";
    EXPECT_LT(seven.Left() + left * 15, 15360) << "the clock stayed off the screen";
  }
}

// Far-apart places overflow single precision when the group follows; every place stays finite,
// so the file gets numbers it can read back.
TEST_F(MovesTest, PlacesAsFarApartAsAFloatHoldsStayFiniteWhenTheGroupMoves) {
  headless::HeadlessToolkit fresh;
  fresh.SetStored("X0", "3e38");
  fresh.SetStored("Y0", "105");
  fresh.SetStored("X1", "-3e38");
  fresh.SetStored("Y1", "105");
  Clock far(fresh);
  far.Start();
  auto& one = static_cast<headless::HeadlessWindow&>(far.characterWindow(1));
  one.moveByX = 15;
  one.events().MouseDown(kLeftButton, 0, 0, 0);
  for (int i = 0; i < kCharacterCount; ++i)
    EXPECT_TRUE(std::isfinite(far.characterWindow(i).Left())) << i;
  EXPECT_TRUE(std::isfinite(far.square().Left()));
  EXPECT_FLOAT_EQ(far.characterWindow(0).Left(), 3e38f);
  EXPECT_THROW(ExitClock(far), headless::ProgramEnded);
  for (const char* key : {"X0", "X1", "XB"}) {
    EXPECT_TRUE(TextToSingle(fresh.StoredSettings()[key]).has_value())
        << key << "=" << fresh.StoredSettings()[key];
  }
}

TEST_F(MovesTest, ClockKeepsTickingDuringADrag) {
  bool ticked = false;
  CharacterOnScreen(5).whileMoving = [&] {
    toolkit.now.second = 7;
    ticked = SystemTimer().Fire();
  };
  CharacterOnScreen(5).events().MouseDown(kLeftButton, 0, 0, 0);
  EXPECT_TRUE(ticked);
  EXPECT_EQ(Character(7).shownText, "7");
}

TEST_F(MovesTest, EveryPressEndsWithTheCharactersRaised) {
  struct Press {
    headless::HeadlessWindow* window;
    int button, shift;
  };
  for (const Press& press :
       {Press{&SquareOnScreen(), kLeftButton, 0}, Press{&SquareOnScreen(), kLeftButton, kAltMask},
        Press{&SquareOnScreen(), kMiddleButton, 0}, Press{&SquareOnScreen(), kRightButton, 0},
        Press{&CharacterOnScreen(0), kLeftButton, kShiftMask},
        Press{&CharacterOnScreen(0), kRightButton, kCtrlMask}}) {
    toolkit.Raise(&SquareOnScreen());  // as if something had put the square on top
    press.window->events().MouseDown(press.button, press.shift, 0, 0);
    ExpectCharactersAboveSquareSevenUppermost();
  }
}

}  // namespace
}  // namespace quorvel::testing
