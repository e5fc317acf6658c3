// SPDX-License-Identifier: MIT
// Dragging the clock with the left button: the pressed window follows the pointer in the
// system's move loop; once the button is up the rest of the clock jumps after it, unless shift
// or control was held (alt too: the input storm drags with it).
#include <array>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "clock_ui.h"
#include "polling.h"

namespace e2e {
namespace {

struct DragCase {
  std::string name;
  int pressed;  // a character, or kSquarePart for the square
  Modifier modifier;
  Point offset;
  bool group;  // whether the other eight parts follow
};

std::ostream& operator<<(std::ostream& out, const DragCase& c) { return out << c.name; }

// Where the nine parts stand: characters 0 to 7, then the square.
using Positions = std::array<std::optional<Point>, kCharacterCount + 1>;

Positions PositionsOf(const ClockWindows& windows) {
  Positions positions;
  for (int part = 0; part <= kCharacterCount; ++part) {
    const TopLevel* w = part == kSquarePart ? windows.Background() : windows.Character(part);
    if (w != nullptr && w->viewable) positions[part] = Point{w->geometry.x, w->geometry.y};
  }
  return positions;
}

std::string PartName(int part) {
  return part == kSquarePart ? "the background" : "character " + std::to_string(part);
}

Point Shifted(Point p, Point by) { return Point{p.x + by.x, p.y + by.y}; }

bool Near(const std::optional<Point>& seen, Point wanted) {
  return seen && std::abs(seen->x - wanted.x) <= kPositionTolerance &&
         std::abs(seen->y - wanted.y) <= kPositionTolerance;
}

std::string Text(const std::optional<Point>& p) {
  return p ? std::to_string(p->x) + "," + std::to_string(p->y)
           : std::string("nowhere (not viewable)");
}

using DragTest = EachProgramAndCase<InteractiveClockTest, DragCase>;

TEST_P(DragTest, PressedWindowFollowsThePointerAndTheOthersFollowOnRelease) {
  const DragCase& c = TestCase();
  ASSERT_NO_FATAL_FAILURE(Start());
  const Positions before = PositionsOf(Read());
  for (int part = 0; part <= kCharacterCount; ++part)
    ASSERT_TRUE(before[part]) << PartName(part) << "; " << Scene();
  const Point from = c.pressed == kSquarePart ? BackgroundPoint() : GlyphPoint(c.pressed);
  const Point to = Shifted(from, c.offset);

  BeginDrag(input(), from, c.modifier);
  MoveInSteps(input(), from, to, 12, std::chrono::milliseconds(60));
  // A loaded machine may take a while to catch up with the pointer: wait for the pressed window
  // to arrive (or the time to run out), then look at all of them with the button still held.
  PollUntil(kUiTimeout, [&] {
    return Near(PositionsOf(Read())[c.pressed], Shifted(*before[c.pressed], c.offset));
  });
  const ClockWindows during = Read();
  EndDrag(input(), c.modifier);

  const Positions held = PositionsOf(during);
  EXPECT_TRUE(Near(held[c.pressed], Shifted(*before[c.pressed], c.offset)))
      << PartName(c.pressed) << " did not follow the pointer from " << from.x << "," << from.y
      << " to " << to.x << "," << to.y << ": it stands at " << Text(held[c.pressed]) << "; "
      << Describe(during.all);
  for (int part = 0; part <= kCharacterCount; ++part) {
    if (part == c.pressed) continue;
    EXPECT_TRUE(Near(held[part], *before[part]))
        << PartName(part) << " moved before the button was released: " << Text(before[part])
        << " -> " << Text(held[part]);
  }

  auto wanted = [&](int part) {
    return part == c.pressed || c.group ? Shifted(*before[part], c.offset) : *before[part];
  };
  auto all_there = [&](const Positions& now) {
    for (int part = 0; part <= kCharacterCount; ++part) {
      if (!Near(now[part], wanted(part))) return false;
    }
    return true;
  };
  PollUntil(kUiTimeout, [&] { return all_there(PositionsOf(Read())); });
  // Whatever follows the release has happened well within this.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const ClockWindows after = Read();
  const Positions now = PositionsOf(after);
  for (int part = 0; part <= kCharacterCount; ++part) {
    EXPECT_TRUE(Near(now[part], wanted(part)))
        << PartName(part) << " should stand at " << wanted(part).x << "," << wanted(part).y
        << " (it was at " << Text(before[part]) << ") but stands at " << Text(now[part]) << "; "
        << Describe(after.all);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DragTest,
    ::testing::Combine(
        BothPrograms(),
        ::testing::Values(
            DragCase{"CharacterTakesTheGroupAlong", 4, std::nullopt, {-300, 250}, true},
            DragCase{"ShiftMovesTheCharacterAlone", 6, Key::kShift, {-250, 180}, false},
            DragCase{"ControlMovesTheCharacterAlone", 1, Key::kControl, {-200, 220}, false},
            DragCase{
                "BackgroundTakesTheGroupAlong", kSquarePart, std::nullopt, {-200, 300}, true})),
    ProgramAndCaseName<DragCase>);

using LongDragTest = EachProgram<InteractiveClockTest>;
INSTANTIATE_TEST_SUITE_P(On, LongDragTest, BothPrograms(), ProgramName);

TEST_P(LongDragTest, SecondsKeepChangingWhileAWindowIsHeld) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const ClockWindows start = Read();
  const Point corner{start.Character(0)->geometry.x, start.Character(0)->geometry.y};
  const Point from = GlyphPoint(0);
  const Point offset{-240, 200};

  // Slow steps for three seconds, the seconds glyph looked at after each. The press lands
  // between two ticks: one handled inside a tick would start the move with the timer stopped.
  constexpr int kSteps = 30;
  WaitForSecondsChange();
  BeginDrag(input(), from, std::nullopt);
  int changes = 0;
  Shape last = SecondsShape();
  for (int k = 1; k <= kSteps; ++k) {
    input().MoveTo(Point{from.x + offset.x * k / kSteps, from.y + offset.y * k / kSteps});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const Shape now = SecondsShape();
    if (now != last) ++changes;
    last = now;
  }
  const ClockWindows held = Read();
  EndDrag(input(), std::nullopt);

  // Only a window in the move loop follows the pointer this way.
  ASSERT_NE(held.Character(0), nullptr);
  EXPECT_EQ(held.Character(0)->geometry.x, corner.x + offset.x) << Describe(held.all);
  EXPECT_EQ(held.Character(0)->geometry.y, corner.y + offset.y) << Describe(held.all);
  EXPECT_GE(changes, 2) << "the seconds glyph changed " << changes << " times in 3 s of dragging";
}

}  // namespace
}  // namespace e2e
