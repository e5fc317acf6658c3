// The clock is never lost from sight in a way its user cannot mend: a glyph without pixels
// shows nothing (not its whole window), a file that hides every character still shows them
// all, and a clock wholly off the screen is brought back onto it.
#include <thread>

#include "clock_test.h"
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

}  // namespace
}  // namespace e2e
