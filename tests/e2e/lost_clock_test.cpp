// SPDX-License-Identifier: MIT
// The clock is never lost from sight in a way its user cannot mend: a glyph without pixels
// shows nothing (not its whole window), a file that hides every character still shows them
// all, and a clock wholly off the screen is brought back onto it.
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "clock_ui.h"
#include "ini_file.h"
#include "polling.h"
#include "screen_image.h"

namespace e2e {
namespace {

constexpr uint32_t kGreen = 0x00FF00;  // Color7=65280 as the screen shows it

long PixelsOfColour(const ScreenImage& image, uint32_t rgb) {
  long count = 0;
  for (uint32_t pixel : image.pixels) count += pixel == rgb;
  return count;
}

using GlyphlessTest = EachProgram<ClockTest>;
INSTANTIATE_TEST_SUITE_P(On, GlyphlessTest, BothPrograms(), ProgramName);

// At 2000 points the window's corner of the text cell lies far above the digit: the scan
// finds no glyph pixel, and the window must show none of its colour.
TEST_P(GlyphlessTest, GlyphWithoutPixelsShowsNothing) {
  ClockRun run(SharedDesktop(), program(),
               std::string("[Setting]\r\nSize7=2000\r\nColor7=65280\r\n"));
  Expected expected;
  expected.characters[7] = false;  // it has no shape to wait for
  ClockWindows windows;
  ASSERT_TRUE(WaitUntilShown(run, DefaultPlaces(), expected, windows))
      << "the clock did not show its windows; " << Describe(windows.all) << "The program said:\n"
      << run.Output();
  // Over two seconds the seconds glyph is printed anew several times.
  for (int look = 0; look < 4; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const ScreenImage image = CaptureRoot(SharedDesktop().display());
    EXPECT_EQ(PixelsOfColour(image, kGreen), 0)
        << "look " << look << ": the glyphless character shows its colour; "
        << Describe(run.ProgramWindows());
  }
}

using AllHiddenTest = EachProgram<ClockTest>;
INSTANTIATE_TEST_SUITE_P(On, AllHiddenTest, BothPrograms(), ProgramName);

TEST_P(AllHiddenTest, FileHidingEveryCharacterShowsAllEight) {
  std::string ini = "[Setting]\r\nDisplayB=FALSE\r\n";
  for (int i = 0; i < kCharacterCount; ++i) ini += "Display" + std::to_string(i) + "=FALSE\r\n";
  ClockRun run(SharedDesktop(), program(), ini);
  Expected expected;
  expected.background = false;
  ClockWindows windows;
  ASSERT_TRUE(WaitUntilShown(run, DefaultPlaces(), expected, windows))
      << "the clock did not show its windows; " << Describe(windows.all) << "The program said:\n"
      << run.Output();
  // Hidden characters would go a fraction of a second after the start: look well after it.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  windows = run.Read(DefaultPlaces());
  for (int i = 0; i < kCharacterCount; ++i) {
    const TopLevel* w = windows.Character(i);
    EXPECT_TRUE(w != nullptr && w->viewable && w->shape.area > 0)
        << "character " << i << " does not show; " << Describe(windows.all);
  }
  const TopLevel* b = windows.Background();
  EXPECT_TRUE(b == nullptr || !b->viewable) << "the file hides the square: " << *b;
}

// A layout that no screen shows: every part shifted from its default place by the same offset,
// or placed by the default layout of a larger screen.
struct LostLayout {
  std::string name;
  int dx = 0;  // twips
  int dy = 0;
  int saved_screen_width = kScreenWidth;  // pixels: the screen whose default layout it is
};

std::ostream& operator<<(std::ostream& out, const LostLayout& c) { return out << c.name; }

// The default layout's places (twips) of a screen `width` pixels wide, as the clock computes
// them: the screen's width less 1300, then each part's offset.
constexpr int kXOffsets[kCharacterCount + 1] = {165, 420, 630, 750, 675, 660, 765, 990, 240};
constexpr int kYs[kCharacterCount + 1] = {-75, 45, 45, 135, 405, 675, 720, 585, 105};

std::string LostIni(const LostLayout& c) {
  const int origin = c.saved_screen_width * kTwipsPerPixel - 1300;
  std::string ini = "[Setting]\r\n";
  for (int i = 0; i <= kCharacterCount; ++i) {
    const std::string suffix = i == kCharacterCount ? "B" : std::to_string(i);
    ini += "X" + suffix + "=" + std::to_string(origin + kXOffsets[i] + c.dx) + "\r\nY" + suffix +
           "=" + std::to_string(kYs[i] + c.dy) + "\r\n";
  }
  return ini;
}

using LostLayoutTest = EachProgramAndCase<InteractiveClockTest, LostLayout>;

// The clock comes back where the default layout puts it, answers a right click there, and the
// exit saves where it came back to.
TEST_P(LostLayoutTest, StartsOnTheScreenRightClickableAndSavesThePlacesItCameBackTo) {
  const LostLayout& c = TestCase();
  ASSERT_NO_FATAL_FAILURE(Start(LostIni(c), DefaultPlaces()));
  ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(kSecondOnes)));
  std::ifstream in(run().SettingsFile(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const Places defaults = DefaultPlaces();
  for (int i = 0; i <= kCharacterCount; ++i) {
    const std::string suffix = i == kCharacterCount ? "B" : std::to_string(i);
    const Point& expected = i == kCharacterCount ? defaults.background : defaults.characters[i];
    const std::optional<std::string> x = FirstValue(text.str(), "Setting", "X" + suffix);
    const std::optional<std::string> y = FirstValue(text.str(), "Setting", "Y" + suffix);
    ASSERT_TRUE(x && y) << suffix << " not saved";
    EXPECT_NEAR(TwipsToPixels(static_cast<int>(std::stof(*x))), expected.x, kPositionTolerance)
        << "X" << suffix << "=" << *x;
    EXPECT_NEAR(TwipsToPixels(static_cast<int>(std::stof(*y))), expected.y, kPositionTolerance)
        << "Y" << suffix << "=" << *y;
  }
}

// A dialog opened from the clock at its default place: the window that holds it on the root (a
// window manager's frame, or the dialog itself) stands above every window of the clock it
// overlaps, and lies wholly on the screen.
struct DialogFrom {
  std::string name;
  bool square = false;  // else the seconds character
};

std::ostream& operator<<(std::ostream& out, const DialogFrom& c) { return out << c.name; }

using DialogAboveTest = EachProgramAndCase<InteractiveClockTest, DialogFrom>;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(DialogAboveTest, DialogIsCoveredByNoClockWindow) {
  ASSERT_NO_FATAL_FAILURE(Start());
  XDisplay* display = SharedDesktop().display();
  std::set<unsigned long> before;
  for (const TopLevel& w : ReadTopLevels(display)) before.insert(w.id);
  const Point at = TestCase().square ? BackgroundPoint() : GlyphPoint(kSecondOnes);
  input().MoveTo(at);
  input().Click(XInput::kLeftButton);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  input().Click(XInput::kLeftButton);

  std::set<unsigned long> clock(ids().characters.begin(), ids().characters.end());
  clock.insert(ids().background);
  std::vector<TopLevel> stack;
  unsigned long dialog = 0;
  // The dialog is large; Wine's and Qt's helper windows are tiny.
  const bool shown = PollUntil(std::chrono::seconds(10), [&] {
    stack = ReadTopLevels(display);
    dialog = 0;
    for (size_t i = 0; i < stack.size(); ++i) {
      const TopLevel& w = stack[i];
      if (w.viewable && !before.count(w.id) && w.geometry.width > 150 && w.geometry.height > 150)
        dialog = w.id;
    }
    return dialog != 0;
  });
  ASSERT_TRUE(shown) << "no dialog opened; " << Describe(stack);
  // The window manager may restack a moment after mapping; judge once it has settled.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  stack = ReadTopLevels(display);
  size_t index = 0;
  for (size_t i = 0; i < stack.size(); ++i) {
    if (stack[i].id == dialog) index = i;
  }
  const TopLevel found = stack[index];
  const Rect& g = found.geometry;
  EXPECT_TRUE(g.x >= 0 && g.y >= 0 && g.x + g.width <= kScreenWidth &&
              g.y + g.height <= kScreenHeight)
      << "the dialog is not wholly on the screen: " << found;
  for (size_t i = index + 1; i < stack.size(); ++i) {
    const TopLevel& w = stack[i];
    if (clock.count(w.id) && w.viewable && Overlap(w.geometry, g))
      ADD_FAILURE() << "a clock window stands above the dialog: " << w << "\ndialog: " << found;
  }
  input().Tap(Key::kEscape);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogAboveTest,
                         ::testing::Combine(BothPrograms(),
                                            ::testing::Values(DialogFrom{"FontDialog", false},
                                                              DialogFrom{"ColourDialog", true})),
                         ProgramAndCaseName<DialogFrom>);

INSTANTIATE_TEST_SUITE_P(
    Layouts, LostLayoutTest,
    ::testing::Combine(BothPrograms(),
                       ::testing::Values(LostLayout{"BeyondTheLeftEdge", -60000, 0},
                                         LostLayout{"BeyondTheRightEdge", 60000, 0},
                                         LostLayout{"BeyondTheTopEdge", 0, -60000},
                                         LostLayout{"BeyondTheBottomEdge", 0, 60000},
                                         LostLayout{"SavedOnA1920PixelScreen", 0, 0, 1920})),
    ProgramAndCaseName<LostLayout>);

}  // namespace
}  // namespace e2e
