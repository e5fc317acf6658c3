// A double click opens the system's font dialog on a character and its colour dialog on the
// square. The clock stands still while one is open; what the dialog answers is kept, shown and,
// when the clock ends, saved.
#include <thread>

#include "clock_ui.h"
#include "polling.h"
#include "saved_settings.h"
#include "screen_owners.h"

namespace e2e {
namespace {

// A colon: its glyph never changes with the time, so any change of its shape is the dialog's.
constexpr int kColon = 2;
constexpr int kColonSize = 20;
constexpr int kTypedSize = 48;
constexpr std::chrono::milliseconds kWatch(2500);

const char kStuckMoveLoop[] =
    "with no button down the pressed window follows the pointer after the dialog closed: the "
    "system move loop "
    "that the first click of the double click started never saw that click's release; ";

const Stroke kReturn = Pressed(Key::kReturn);
const Stroke kEscape = Pressed(Key::kEscape);
const Stroke kTab = Pressed(Key::kTab);

struct FontCase {
  std::string name;
  bool types_size;  // into the size field, reached from the face name field the dialog opens on
  Stroke answer;
  int saved_size;
  bool grows;
};

std::ostream& operator<<(std::ostream& out, const FontCase& c) { return out << c.name; }

class FontDialogTest : public EachProgramAndCase<InteractiveClockTest, FontCase> {
 protected:
  std::vector<Stroke> Strokes(const FontCase& c) const {
    std::vector<Stroke> strokes;
    if (c.types_size) {
      strokes.assign(traits().tabs_to_font_size, kTab);
      strokes.push_back(Typed(std::to_string(kTypedSize)));
    }
    strokes.push_back(c.answer);
    return strokes;
  }
};

TEST_P(FontDialogTest, AnswerIsShownAndSavedAndTheClockPausesMeanwhile) {
  const FontCase& c = TestCase();
  const std::vector<Stroke> strokes = Strokes(c);
  ASSERT_NO_FATAL_FAILURE(Start());
  const ClockWindows started = Read();
  const Shape before = started.Character(kColon)->shape;

  const Point at = GlyphPoint(kColon);
  const TopLevel dialog = DoubleClickForDialog(at, "the font dialog");
  Snapshot("dialog");
  EXPECT_EQ(dialog.title, traits().font_dialog_title) << dialog;
  EXPECT_EQ(SecondsChanges(kWatch), 0) << "the clock ran on while the font dialog was open";
  PointAtCaption(dialog);
  Send(strokes);
  ASSERT_TRUE(WaitUntilGone(dialog.id))
      << "the font dialog did not close on " << strokes << "; " << Scene();
  ASSERT_FALSE(FollowsThePointer(ids().characters[kColon], at)) << kStuckMoveLoop << Scene();

  ClockWindows windows;
  const TopLevel* colon = nullptr;
  PollUntil(kUiTimeout, [&] {
    windows = Read();
    colon = windows.Character(kColon);
    return colon != nullptr && (c.grows ? colon->shape.bounds.height >= 2 * before.bounds.height
                                        : colon->shape == before);
  });
  ASSERT_NE(colon, nullptr) << Describe(windows.all);
  if (c.grows) {
    // 48 pt against 20 pt: the glyph more than doubles.
    EXPECT_GE(colon->shape.bounds.height, 2 * before.bounds.height)
        << "the typed size was not taken; before: " << before.bounds << ", now: " << *colon;
  } else {
    EXPECT_EQ(colon->shape, before) << "the glyph changed; before: area " << before.area << " in "
                                    << before.bounds << ", now: " << *colon;
  }
  EXPECT_TRUE(colon->viewable) << *colon;
  Snapshot("after");
  EXPECT_GE(SecondsChanges(kWatch), 2)
      << "the clock did not run again after the font dialog closed";

  const ClockWindows last = Read();
  SavedClock expected = DefaultSave(last);
  expected.characters[kColon].size = c.saved_size;
  ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(kColon)));
  ExpectSaved(run().SettingsFile(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FontDialogTest,
    ::testing::Combine(
        BothPrograms(),
        ::testing::Values(FontCase{"EscapeDropsATypedSize", true, kEscape, kColonSize, false},
                          FontCase{"EnterKeepsTheOfferedFont", false, kReturn, kColonSize, false},
                          FontCase{"EnterTakesATypedSize", true, kReturn, kTypedSize, true})),
    ProgramAndCaseName<FontCase>);

struct ColourCase {
  std::string name;
  std::vector<Stroke> strokes;
};

std::ostream& operator<<(std::ostream& out, const ColourCase& c) { return out << c.name; }

using ColourDialogTest = EachProgramAndCase<InteractiveClockTest, ColourCase>;

// The dialog opens on the square's own colour, so neither answer changes it.
TEST_P(ColourDialogTest, SquareKeepsItsColourAndTheClockPausesMeanwhile) {
  const ColourCase& c = TestCase();
  ASSERT_NO_FATAL_FAILURE(Start());

  const Point at = BackgroundPoint();
  const TopLevel dialog = DoubleClickForDialog(at, "the colour dialog");
  Snapshot("dialog");
  EXPECT_EQ(dialog.title, traits().colour_dialog_title) << dialog;
  EXPECT_EQ(SecondsChanges(kWatch), 0) << "the clock ran on while the colour dialog was open";
  PointAtCaption(dialog);
  Send(c.strokes);
  ASSERT_TRUE(WaitUntilGone(dialog.id))
      << "the colour dialog did not close on " << c.strokes << "; " << Scene();
  ASSERT_FALSE(FollowsThePointer(ids().background, at)) << kStuckMoveLoop << Scene();
  EXPECT_GE(SecondsChanges(kWatch), 2)
      << "the clock did not run again after the colour dialog closed";

  std::pair<uint32_t, double> seen{0, 0.0};
  ClockWindows windows;
  PollUntil(
      std::chrono::seconds(5),
      [&] {
        ScreenImage image;
        windows = Read();
        image = CaptureRoot(SharedDesktop().display());
        if (!windows.background) return false;
        const ScreenOwners owners(windows.all, kScreenWidth, kScreenHeight);
        seen = DominantColour(owners.Colours(image, *windows.background));
        return seen.first == 0x808080 && seen.second >= 0.9;
      },
      std::chrono::milliseconds(200));
  EXPECT_EQ(Hex(seen.first), Hex(0x808080))
      << "the square's commonest colour; " << Describe(windows.all);
  EXPECT_GE(seen.second, 0.9) << "share of the square's visible pixels in that colour";

  const SavedClock expected = DefaultSave(Read());
  ASSERT_NO_THROW(ExitThroughMenu(BackgroundPoint()));
  ExpectSaved(run().SettingsFile(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ColourDialogTest,
    ::testing::Combine(BothPrograms(),
                       ::testing::Values(ColourCase{"EscapeCancels", {kEscape}},
                                         ColourCase{"EnterAcceptsThePresetColour", {kReturn}})),
    ProgramAndCaseName<ColourCase>);

using DoubleClickTest = EachProgram<InteractiveClockTest>;
INSTANTIATE_TEST_SUITE_P(On, DoubleClickTest, BothPrograms(), ProgramName);

// The first click of a double click starts the system's move loop, which must end with that
// click's release even when a tick of the clock falls into the loop. A large seconds glyph makes
// the once-a-second redraw last; the double clicks land at stepped times just before it is due.
TEST_P(DoubleClickTest, LeavesNoMoveLoopRunningAfterTheDialog) {
  constexpr int kRounds = 20;
  constexpr std::chrono::milliseconds kStep(3);
  ASSERT_NO_FATAL_FAILURE(Start(std::string("[Setting]\r\nSize7=72\r\n")));
  for (int round = 0; round < kRounds; ++round) {
    const auto ahead = std::chrono::milliseconds(5) + kStep * round;
    SCOPED_TRACE("double click " + std::to_string(ahead.count()) +
                 " ms before the next redraw of the seconds");
    const Point at = BackgroundPoint();
    const auto redrawn = WaitForSecondsChange();
    const TopLevel dialog =
        DoubleClickForDialog(at, "the colour dialog", redrawn + std::chrono::seconds(1) - ahead);
    PointAtCaption(dialog);
    input().Tap(Key::kEscape);
    ASSERT_TRUE(WaitUntilGone(dialog.id)) << "Escape did not close the colour dialog; " << Scene();
    ASSERT_FALSE(FollowsThePointer(ids().background, at)) << kStuckMoveLoop << Scene();
  }
}

}  // namespace
}  // namespace e2e
