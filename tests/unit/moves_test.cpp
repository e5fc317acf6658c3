// Presses on the clock's windows: group drags, lone drags, other buttons and the z-order every
// press leaves behind.
#include "clock/moves.h"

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

TEST_F(MovesTest, PositionsAreNeitherRoundedNorKeptOnScreen) {
  CharacterOnScreen(7).moveByX = -40000.25f;
  CharacterOnScreen(7).moveByY = 0.5f;
  const Place before = {CharacterOnScreen(0).Left(), CharacterOnScreen(0).Top()};
  CharacterOnScreen(7).events().MouseDown(kLeftButton, 0, 0, 0);
  EXPECT_EQ(CharacterOnScreen(0).Left(), before.left - 40000.25f);
  EXPECT_EQ(CharacterOnScreen(0).Top(), before.top + 0.5f);
}

TEST_F(MovesTest, ClockKeepsTickingDuringADrag) {
  bool ticked = false;
  CharacterOnScreen(5).whileMoving = [&] {
    toolkit.now.second = 7;
    ticked = SystemTimer().Fire();
  };
  CharacterOnScreen(5).events().MouseDown(kLeftButton, 0, 0, 0);
  EXPECT_TRUE(ticked);
  EXPECT_EQ(clock->state().shownText[7], "7");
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
