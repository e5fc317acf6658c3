// The clock is never lost from sight in a way its user cannot mend: a glyph without pixels
// shows nothing (not its whole window), a file that hides every character still shows them
// all, and a clock wholly off the screen is brought back onto it.
#include <fstream>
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
