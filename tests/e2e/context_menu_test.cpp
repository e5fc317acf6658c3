// SPDX-License-Identifier: MIT
// The context menu, opened with the right button on any part of the clock and driven by
// keyboard: showing and hiding parts, the refusal to hide the last character, the reset and
// the about window.
#include <algorithm>
#include <thread>

#include "clock_ui.h"
#include "polling.h"

namespace e2e {
namespace {

constexpr std::chrono::milliseconds kWatch(2500);
const char kProgramTitle[] = "Quorvel";
const char kAboutTitle[] = "バージョン情報";

std::string PartName(int part) {
  return part == kSquarePart ? "the background" : "character " + std::to_string(part);
}

// Gives null when the snapshot has no window for the part, so callers go through Shows or test the
// pointer first.
const TopLevel* Part(const ClockWindows& windows, int part) {
  return part == kSquarePart ? windows.Background() : windows.Character(part);
}

// A missing window, an unmapped one and one whose shape is empty all count as hidden, so the tests
// do not depend on which way a program hides a part.
bool Shows(const TopLevel* w) { return w != nullptr && w->viewable && w->shape.area > 0; }

bool AnyExtraShows(const ClockWindows& windows) { return !ExtraIds(windows).empty(); }

// The part right-clicked or shown and hidden: a character, or kSquarePart.
class MenuTest : public EachProgramAndCase<InteractiveClockTest, int> {
 protected:
  int part() const { return TestCase(); }
  Point PointOn(int part) const {
    return part == kSquarePart ? BackgroundPoint() : GlyphPoint(part);
  }
};

// GoogleTest accepts only letters, digits and underscores in these names, so PartName with its
// spaces will not do. Part 3 ends in "_Character3", the square in "_Background".
std::string ProgramAndPartName(const ::testing::TestParamInfo<std::tuple<Program, int>>& info) {
  const int part = std::get<1>(info.param);
  return TraitsOf(std::get<0>(info.param)).name + "_" +
         (part == kSquarePart ? std::string("Background") : "Character" + std::to_string(part));
}

TEST_P(MenuTest, OpensAtThePointerAndPausesTheClockUntilDismissed) {
  // A fatal failure inside Start returns from Start alone; this wrapper ends the test too, before
  // it clicks on a clock that is not there.
  ASSERT_NO_FATAL_FAILURE(Start());
  const Point at = PointOn(part());
  const TopLevel menu = OpenMenu(at);
  const Rect& m = menu.geometry;
  // Its top-left corner is at the pointer, moved left only as far as the screen's edge needs.
  EXPECT_NEAR(m.y, at.y, 1) << menu;
  // On a screen 1000 wide, a menu 150 wide opened at x = 900 would have to start at min(900, 850)
  // = 850; opened at 300 it stays at 300.
  EXPECT_NEAR(m.x, std::min(at.x, kScreenWidth - m.width), 1) << menu;
  Snapshot("menu");
  EXPECT_GE(m.width, 60) << menu;
  EXPECT_LE(m.width, 200) << menu;
  EXPECT_EQ(SecondsChanges(kWatch), 0) << "the clock ran on while its menu was open";

  input().Tap(Key::kEscape);
  ASSERT_TRUE(WaitUntilGone(menu.id)) << "Escape did not dismiss the menu; " << Scene();
  EXPECT_GE(SecondsChanges(kWatch), 2) << "the clock did not run again after its menu closed";
  const ClockWindows after = Read();
  // The bound is inclusive: the index after the last character is there for the background, which
  // Part returns for kSquarePart.
  for (int part = 0; part <= kCharacterCount; ++part)
    EXPECT_TRUE(Shows(Part(after, part))) << PartName(part);
  EXPECT_TRUE(Extras(after).empty()) << "a window stayed open: " << Describe(after.all);
}

INSTANTIATE_TEST_SUITE_P(RightClickOn, MenuTest,
                         ::testing::Combine(BothPrograms(),
                                            ::testing::Values(0, kSecondOnes, kSquarePart)),
                         ProgramAndPartName);

class DisplayItemTest : public MenuTest {
 protected:
  // Chooses the part's item and waits until the part shows as `shown`. A character changes at
  // the clock's next tick, so never while the menu is still open.
  void Toggle(int part, bool shown) {
    // `shown` steers nothing: the same menu item is chosen either way, and `shown` is only the
    // outcome expected. Calls for one part must therefore alternate, hiding first, and every other
    // part must be visible on entry.
    SCOPED_TRACE(std::string(shown ? "showing " : "hiding ") + PartName(part));
    // Character 0 is never hidden here, so the menu can always be opened on it.
    const TopLevel menu = OpenMenu(GlyphPoint(0));
    ChooseDisplayItem(menu, part);
    ClockWindows windows;
    bool early = false;
    const bool changed = PollUntil(
        kUiTimeout,
        [&] {
          windows = Read();
          if (Shows(Part(windows, part)) != shown) return false;
          // Taken from the same snapshot that first shows the change. A second Read could come
          // after the menu had gone and miss that the part changed too soon.
          early = AnyExtraShows(windows);
          return true;
        },
        std::chrono::milliseconds(20));
    ASSERT_TRUE(changed) << PartName(part) << " did not " << (shown ? "show" : "hide") << "; "
                         << Describe(windows.all);
    EXPECT_FALSE(early) << PartName(part) << " changed while the menu was still open";
    // Several ticks later it still is as chosen, and so is every other part.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    windows = Read();
    for (int other = 0; other <= kCharacterCount; ++other) {
      // After Toggle(3, false), part 3 must be hidden and all others visible; after Toggle(3,
      // true), all must be visible.
      EXPECT_EQ(Shows(Part(windows, other)), other == part ? shown : true)
          << PartName(other) << "; " << Describe(windows.all);
    }
    EXPECT_TRUE(Extras(windows).empty()) << Describe(windows.all);
  }
};

TEST_P(DisplayItemTest, ItemHidesThePartAndShowsItAgain) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(Toggle(part(), false));
  ASSERT_NO_FATAL_FAILURE(Toggle(part(), true));
}

INSTANTIATE_TEST_SUITE_P(Parts, DisplayItemTest,
                         ::testing::Combine(BothPrograms(), ::testing::Values(3, kSquarePart)),
                         ProgramAndPartName);

using RefusalTest = EachProgram<InteractiveClockTest>;
INSTANTIATE_TEST_SUITE_P(On, RefusalTest, BothPrograms(), ProgramName);

TEST_P(RefusalTest, LastShownCharacterCannotBeHidden) {
  std::string ini = "[Setting]\r\n";
  // Has to match the ini lines written below: each character switched off there is marked here as
  // not to be expected on the screen.
  Expected expected;
  for (int i = 0; i < kSecondOnes; ++i) {
    ini += "Display" + std::to_string(i) + "=FALSE\r\n";
    expected.characters[i] = false;
  }
  ASSERT_NO_FATAL_FAILURE(Start(ini, DefaultPlaces(), expected));
  // Taken before the menu opens, so that the message box cannot already be among the known
  // windows, however fast it appears.
  const std::set<unsigned long> before = ExtraIds(Read());

  const TopLevel menu = OpenMenu(GlyphPoint(kSecondOnes));
  ChooseDisplayItem(menu, kSecondOnes);
  // The menu is newer than `before` as well, so being new is not enough; the title picks out the
  // box.
  const TopLevel box = WaitForNewWindow(before, "the message box that refuses to hide everything",
                                        [](const TopLevel& w) { return w.title == kProgramTitle; });
  Snapshot("refusal");
  const ClockWindows refusing = Read();
  EXPECT_TRUE(Shows(refusing.Character(kSecondOnes)))
      << "the last character went while the refusal showed; " << Describe(refusing.all);

  PointAtCaption(box);
  input().Tap(Key::kReturn);
  ASSERT_TRUE(WaitUntilGone(box.id)) << "Return did not close the message box; " << Scene();
  // A character changes only at a tick of the clock, so a wrongly accepted hide might not show
  // right after the box closes.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const ClockWindows after = Read();
  EXPECT_TRUE(Shows(after.Character(kSecondOnes)))
      << "the last character was hidden after all; " << Describe(after.all);
  for (int i = 0; i < kSecondOnes; ++i) {
    EXPECT_FALSE(Shows(after.Character(i)))
        << "character " << i << " came back; " << Describe(after.all);
  }
  EXPECT_TRUE(Extras(after).empty()) << Describe(after.all);
}

using ResetTest = EachProgram<InteractiveClockTest>;
INSTANTIATE_TEST_SUITE_P(On, ResetTest, BothPrograms(), ProgramName);

TEST_P(ResetTest, EveryPartGoesBackToItsDefaultPlace) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const Places defaults = DefaultPlaces();
  // The group somewhere else, and one character apart from it.
  const Point offset{-320, 260};
  const Point group = GlyphPoint(4);
  // With no key held the drag takes the whole group along, which is why the background's place can
  // tell below whether it worked.
  Drag(input(), group, Point{group.x + offset.x, group.y + offset.y}, 10,
       std::chrono::milliseconds(60), std::nullopt);
  ASSERT_TRUE(PollUntil(kUiTimeout,
                        [&] {
                          const ClockWindows now = Read();
                          const TopLevel* b = now.Background();
                          // Equality with the final place, not just any movement, so that a
                          // position on the way does not end the wait and the second drag starts
                          // from a settled group.
                          return b != nullptr && b->geometry.x == defaults.background.x + offset.x;
                        }))
      << "the drag did not move the clock; " << Scene();
  const Point lone = GlyphPoint(6);
  Drag(input(), lone, Point{lone.x + 150, lone.y + 200}, 8, std::chrono::milliseconds(60),
       Key::kShift);
  // The result is not used: the assertions below judge a fresh snapshot. Had character 6 only gone
  // with the group, its x would be its default - 320; the drag with Shift aims 150 further right,
  // at its default - 170.
  PollUntil(kUiTimeout, [&] {
    const ClockWindows now = Read();
    const TopLevel* w = now.Character(6);
    return w != nullptr && w->geometry.x != defaults.characters[6].x + offset.x;
  });
  const ClockWindows moved = Read();
  ASSERT_NE(moved.Character(6), nullptr);
  ASSERT_NE(moved.Character(6)->geometry.x, defaults.characters[6].x + offset.x)
      << "the lone drag did nothing";

  const std::set<unsigned long> before = ExtraIds(moved);
  OpenMenu(GlyphPoint(0));
  // One Down in the freshly opened menu selects the reset item.
  input().Tap(Key::kDown);
  input().Tap(Key::kReturn);
  const TopLevel box = WaitForNewWindow(before, "the question before the reset",
                                        [](const TopLevel& w) { return w.title == kProgramTitle; });
  Snapshot("question");
  PointAtCaption(box);
  input().Tap(Key::kReturn);  // Yes, the default button
  ASSERT_TRUE(WaitUntilGone(box.id)) << "Return did not answer the question; " << Scene();

  ClockWindows windows;
  PollUntil(kUiTimeout, [&] {
    // Windows are matched here by default place, and their ids are then compared with those known
    // from the start. Both must agree, so a part that landed on another's place, or a new window
    // put there, does not pass.
    windows = MatchWindows(run().ProgramWindows(), defaults);
    for (int i = 0; i < kCharacterCount; ++i) {
      if (windows.Character(i) == nullptr || windows.Character(i)->id != ids().characters[i])
        return false;
    }
    return windows.Background() != nullptr && windows.Background()->id == ids().background;
  });
  // Checked again part by part after the poll, so that a timeout reports each character that is
  // not back instead of one general failure.
  for (int i = 0; i < kCharacterCount; ++i) {
    const TopLevel* w = windows.Character(i);
    EXPECT_TRUE(w != nullptr && w->id == ids().characters[i] && Shows(w))
        << "character " << i << " is not back at " << defaults.characters[i].x << ","
        << defaults.characters[i].y << "; " << Describe(windows.all);
  }
  const TopLevel* b = windows.Background();
  EXPECT_TRUE(b != nullptr && b->id == ids().background && b->viewable)
      << "the background is not back at " << defaults.background.x << "," << defaults.background.y
      << "; " << Describe(windows.all);
}

// Shared by the test that runs on both programs and the one for Windows alone, which is why it
// leaves the choice of program open.
class AboutWindowTest : public InteractiveClockTest {
 protected:
  // From the menu of the running clock: the about item, reached from below.
  TopLevel OpenAboutWindow() {
    const std::set<unsigned long> before = ExtraIds(Read());
    OpenMenu(GlyphPoint(0));
    input().Tap(Key::kUp);  // the exit item
    input().Tap(Key::kUp);  // over the separator to the about item
    input().Tap(Key::kReturn);
    return WaitForNewWindow(before, "the about window",
                            [](const TopLevel& w) { return w.title == kAboutTitle; });
  }
};

using AboutTest = EachProgram<AboutWindowTest>;
INSTANTIATE_TEST_SUITE_P(On, AboutTest, BothPrograms(), ProgramName);

TEST_P(AboutTest, ShowsCentredWhileTheClockRunsAndClosesOnEnter) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const TopLevel about = OpenAboutWindow();
  Snapshot("about");
  const Rect& g = about.geometry;
  // A client area of 3945 x 1125 twips, in a frame with a caption where the system draws one.
  constexpr int kClientWidth = 3945 / kTwipsPerPixel, kClientHeight = 1125 / kTwipsPerPixel;
  // If a pixel is 15 twips, the client area is 263 x 75. A framed window may then be 264 to 279
  // wide and 86 to 115 high, while a frameless one must match within a pixel.
  if (traits().framed_dialogs) {
    EXPECT_GT(g.width, kClientWidth) << about;
    EXPECT_LE(g.width, kClientWidth + 16) << about;
    EXPECT_GT(g.height, kClientHeight + 10) << about;
    EXPECT_LE(g.height, kClientHeight + 40) << about;
  } else {
    EXPECT_NEAR(g.width, kClientWidth, 1) << about;
    EXPECT_NEAR(g.height, kClientHeight, 1) << about;
  }
  // The tolerance of one pixel covers the half lost by the division when the space left over is
  // odd.
  EXPECT_NEAR(g.x, (kScreenWidth - g.width) / 2, 1) << about;
  EXPECT_NEAR(g.y, (kScreenHeight - g.height) / 2, 1) << about;
  // Unlike the menu, this window must not pause the clock.
  EXPECT_GE(SecondsChanges(kWatch), 2) << "the clock stood still while the about window was open";

  PointAtCaption(about);
  input().Tap(Key::kReturn);
  ASSERT_TRUE(WaitUntilGone(about.id)) << "Return did not close the about window; " << Scene();
  EXPECT_GE(SecondsChanges(kWatch), 2) << "the clock stood still after the about window closed";
  EXPECT_TRUE(Extras(Read()).empty()) << Scene();
}

class WindowsAboutTest : public AboutWindowTest {
 protected:
  // Fixes the program, so the test needs no parameter and can be a plain TEST_F.
  Program program() const override { return Program::kWindows; }
};

// An owned window gets no task bar button; Wine tells the X server of the owner.
TEST_F(WindowsAboutTest, AboutWindowIsOwnedAndGetsNoTaskBarButton) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const TopLevel about = OpenAboutWindow();
  // Asked while the window is still open, because its properties are gone once it closes.
  EXPECT_TRUE(TransientFor(SharedDesktop().display(), about.id).has_value())
      << "the about window has no owner, so a task bar shows it: " << about;
  PointAtCaption(about);
  input().Tap(Key::kReturn);
  ASSERT_TRUE(WaitUntilGone(about.id)) << "Return did not close the about window; " << Scene();
}

}  // namespace
}  // namespace e2e
