// SPDX-License-Identifier: MIT
// A double click opens the system's font dialog on a character and its colour dialog on the
// square. The clock stands still while one is open; what the dialog answers is kept, shown and,
// when the clock ends, saved.
#include <optional>
#include <thread>

#include "clipboard_text.h"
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
const char kDefaultFace[] = "Times New Roman";

const char kStuckMoveLoop[] =
    "with no button down the pressed window follows the pointer after the dialog closed: the "
    "system move loop "
    "that the first click of the double click started never saw that click's release; ";

const Stroke kReturn = Pressed(Key::kReturn);
const Stroke kEscape = Pressed(Key::kEscape);
const Stroke kTab = Pressed(Key::kTab);

// A colour beyond 0 ... 0xFFFFFF that the settings file may hold, and what it shows as.
constexpr long kRedWithHighByte = 0x010000FF;
constexpr long kYellowWithHighByte = 0x0100FFFF;
constexpr uint32_t kYellowOnScreen = 0xFFFF00;

// The settings file of a case: none, or these lines in [Setting].
std::optional<std::string> SettingsFile(const std::string& lines) {
  if (lines.empty()) return std::nullopt;
  return "[Setting]\r\n" + lines;
}

struct FontCase {
  std::string name;
  bool types_size;  // into the size field, reached from the face name field the dialog opens on
  Stroke answer;
  int saved_size;
  bool grows;
  std::string settings = "";
  long saved_colour = 0xFFFFFF;  // of the colon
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
  ASSERT_NO_FATAL_FAILURE(Start(SettingsFile(c.settings)));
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
  expected.characters[kColon].colour = c.saved_colour;
  ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(kColon)));
  ExpectSaved(run().SettingsFile(), expected,
              c.settings.empty() ? KeyOrder::kClocks : KeyOrder::kAny);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FontDialogTest,
    ::testing::Combine(
        BothPrograms(),
        ::testing::Values(
            FontCase{"EscapeDropsATypedSize", true, kEscape, kColonSize, false},
            FontCase{"EnterKeepsTheOfferedFont", false, kReturn, kColonSize, false},
            FontCase{"EnterTakesATypedSize", true, kReturn, kTypedSize, true},
            // The dialog offers the colour shown; only a cancel keeps the value.
            FontCase{"EscapeKeepsAColourBeyondTwentyFourBits", false, kEscape, kColonSize, false,
                     "Color2=" + std::to_string(kRedWithHighByte) + "\r\n", kRedWithHighByte},
            FontCase{"EnterTakesTheShownColourOfOneBeyondTwentyFourBits", false, kReturn,
                     kColonSize, false, "Color2=" + std::to_string(kRedWithHighByte) + "\r\n",
                     kRedWithHighByte & 0xFFFFFF})),
    ProgramAndCaseName<FontCase>);

// The face field takes a name and nothing else: a face the settings file could not hold on its
// line, or would read back as another, never becomes the character's.
struct FaceCase {
  std::string name;
  std::string clipboard;        // offered for pasting when not empty
  std::vector<Stroke> strokes;  // into the face field the dialog opens on, the last one Return
  // What a dialog that takes any name makes of the strokes; none when it refuses them and stays
  // open.
  std::optional<std::string> free_name;
  // What the Windows dialog takes: the face of its list that the field names, else the one
  // selected there, the character's.
  std::string listed_name;
};

std::ostream& operator<<(std::ostream& out, const FaceCase& c) { return out << c.name; }

using FaceFieldTest = EachProgramAndCase<InteractiveClockTest, FaceCase>;

TEST_P(FaceFieldTest, TakesANameWithoutControlCharactersAndNeverABlankOne) {
  const FaceCase& c = TestCase();
  ASSERT_NO_FATAL_FAILURE(Start());
  std::optional<ClipboardText> clipboard;
  if (!c.clipboard.empty()) clipboard.emplace(SharedDesktop().display_name(), c.clipboard);
  const TopLevel dialog = DoubleClickForDialog(GlyphPoint(kColon), "the font dialog");
  PointAtCaption(dialog);
  Send(c.strokes);
  const bool refused = traits().free_face_names && !c.free_name;
  if (refused) {
    EXPECT_FALSE(WaitUntilGone(dialog.id, std::chrono::milliseconds(1500)))
        << "the font dialog took " << c.strokes << "; " << Scene();
    Snapshot("refused");
    Send({kEscape});
  }
  ASSERT_TRUE(WaitUntilGone(dialog.id)) << "the font dialog stayed open; " << Scene();

  SavedClock expected = DefaultSave(Read());
  expected.characters[kColon].name =
      traits().free_face_names ? c.free_name.value_or(kDefaultFace) : c.listed_name;
  ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(kColon)));
  ExpectSaved(run().SettingsFile(), expected);
}

const Stroke kSelectAll = WithControl("a");
const Stroke kPaste = WithControl("v");

INSTANTIATE_TEST_SUITE_P(
    Faces, FaceFieldTest,
    ::testing::Combine(
        BothPrograms(),
        ::testing::Values(FaceCase{"BlankFaceIsRefused",
                                   "",
                                   {kSelectAll, Pressed(Key::kBackSpace), kReturn},
                                   std::nullopt,
                                   kDefaultFace},
                          FaceCase{"PastedNameLosesItsLineBreak",
                                   "Liberation Serif\n",
                                   {kSelectAll, kPaste, kReturn},
                                   "Liberation Serif",
                                   "Liberation Serif"},
                          // Tab, CR, LF, ESC, DEL and the C1 control NEL (U+0085). The Windows
                          // field keeps what stands before the line break, which names no face.
                          FaceCase{"PastedControlCharactersAreDropped",
                                   "\tLiberation\r\n Ser\x1b\x7fif\xc2\x85",
                                   {kSelectAll, kPaste, kReturn},
                                   "Liberation Serif",
                                   kDefaultFace})),
    ProgramAndCaseName<FaceCase>);

struct ColourCase {
  std::string name;
  std::vector<Stroke> strokes;
  std::string settings = "";
  uint32_t shown = 0x808080;  // 0xRRGGBB
  long saved = 0x808080;
};

std::ostream& operator<<(std::ostream& out, const ColourCase& c) { return out << c.name; }

using ColourDialogTest = EachProgramAndCase<InteractiveClockTest, ColourCase>;

// The dialog opens on the colour the square shows, so neither answer changes what it shows.
TEST_P(ColourDialogTest, SquareKeepsItsColourAndTheClockPausesMeanwhile) {
  const ColourCase& c = TestCase();
  ASSERT_NO_FATAL_FAILURE(Start(SettingsFile(c.settings)));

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
        return seen.first == c.shown && seen.second >= 0.9;
      },
      std::chrono::milliseconds(200));
  EXPECT_EQ(Hex(seen.first), Hex(c.shown))
      << "the square's commonest colour; " << Describe(windows.all);
  EXPECT_GE(seen.second, 0.9) << "share of the square's visible pixels in that colour";

  SavedClock expected = DefaultSave(Read());
  expected.background_colour = c.saved;
  ASSERT_NO_THROW(ExitThroughMenu(BackgroundPoint()));
  ExpectSaved(run().SettingsFile(), expected,
              c.settings.empty() ? KeyOrder::kClocks : KeyOrder::kAny);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ColourDialogTest,
    ::testing::Combine(
        BothPrograms(),
        ::testing::Values(ColourCase{"EscapeCancels", {kEscape}},
                          ColourCase{"EnterAcceptsThePresetColour", {kReturn}},
                          ColourCase{"EscapeKeepsAColourBeyondTwentyFourBits",
                                     {kEscape},
                                     "ColorB=" + std::to_string(kYellowWithHighByte) + "\r\n",
                                     kYellowOnScreen,
                                     kYellowWithHighByte},
                          ColourCase{"EnterTakesTheShownColourOfOneBeyondTwentyFourBits",
                                     {kReturn},
                                     "ColorB=" + std::to_string(kYellowWithHighByte) + "\r\n",
                                     kYellowOnScreen,
                                     kYellowWithHighByte & 0xFFFFFF})),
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
