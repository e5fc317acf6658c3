// SPDX-License-Identifier: MIT
// The clock keeps time: the seconds glyph is cut anew as the seconds pass, the hour glyphs stay.
#include <array>
#include <optional>
#include <thread>

#include "clock_test.h"

namespace e2e {
namespace {

using GlyphChangeTest = EachProgram<ClockTest>;
INSTANTIATE_TEST_SUITE_P(On, GlyphChangeTest, BothPrograms(), ProgramName);

constexpr int kSecondOnes = 7;
constexpr int kIntervals = 4;
// Reads 1.5 s apart always straddle a change of the last digit.
constexpr std::chrono::milliseconds kInterval(1500);

TEST_P(GlyphChangeTest, SecondsGlyphChangesWhileHourGlyphsStay) {
  ClockRun run(SharedDesktop(), program(), std::nullopt);
  ClockWindows windows;
  ASSERT_TRUE(WaitUntilShown(run, DefaultPlaces(), Expected{}, windows))
      << "the clock did not show its windows; " << Describe(windows.all) << "The program said:\n"
      << run.Output();

  auto read_shapes = [&](std::array<Shape, kCharacterCount>& shapes, Rect& seconds_geometry) {
    windows = run.Read(DefaultPlaces());
    for (int i = 0; i < kCharacterCount; ++i) {
      ASSERT_NE(windows.Character(i), nullptr)
          << "character " << i << " missing; " << Describe(windows.all);
      shapes[i] = windows.Character(i)->shape;
      ASSERT_GT(shapes[i].area, 0)
          << "character " << i << " lost its glyph: " << *windows.Character(i);
    }
    seconds_geometry = windows.Character(kSecondOnes)->geometry;
  };

  // An hour may turn over during a look; the next look then cannot meet another one.
  int changes = 0;
  bool hours_changed = false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::array<Shape, kCharacterCount> first, previous, now;
    Rect first_geometry, geometry;
    ASSERT_NO_FATAL_FAILURE(read_shapes(first, first_geometry));
    previous = first;
    changes = 0;
    hours_changed = false;
    for (int k = 0; k < kIntervals; ++k) {
      std::this_thread::sleep_for(kInterval);
      ASSERT_NO_FATAL_FAILURE(read_shapes(now, geometry));
      EXPECT_EQ(geometry, first_geometry) << "the seconds window moved or changed size";
      if (now[kSecondOnes] != previous[kSecondOnes]) ++changes;
      for (int i = 0; i < 3; ++i) hours_changed = hours_changed || now[i] != first[i];
      previous = now;
    }
    if (!hours_changed) break;
  }
  EXPECT_FALSE(hours_changed) << "an hour glyph or the first colon changed twice within an hour";
  // Allow one late redraw; a clock that redraws less than that is not keeping seconds.
  EXPECT_GE(changes, kIntervals - 1)
      << "the seconds glyph changed in only " << changes << " of " << kIntervals << " intervals of "
      << kInterval.count() << " ms";
}

}  // namespace
}  // namespace e2e
