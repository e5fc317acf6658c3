// SPDX-License-Identifier: MIT
// An hour of the clock at its 200 ms interval, on a clock running so fast that every character
// changes again and again: nothing the toolkit hands out may pile up after the first minutes.
#include <array>
#include <string>
#include <tuple>

#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

constexpr int kPassesInAnHour = 60 * 60 * 1000 / 200;
constexpr int kWarmUpPasses = 600;  // two minutes: every glyph has been drawn by then

// Digits and separators of different sizes and shapes, several runs to a row, so that every
// change asks for another image size and another region.
void DrawGlyphs(headless::HeadlessToolkit& toolkit) {
  const std::string texts = "0123456789:.";
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    headless::Glyph glyph{3 + i % 5, 5 + i % 4, {}};
    for (int y = 0; y < glyph.cellHeight; ++y) {
      std::string row(glyph.cellWidth, '.');
      for (int x = 0; x < glyph.cellWidth; ++x) {
        if ((x + y + i) % 3 != 0) row[x] = '#';
      }
      glyph.rows.push_back(row);
    }
    toolkit.glyphs[texts.substr(i, 1)] = glyph;
  }
}

// Each pass moves the time on by an hour, a minute and a second, so every digit changes on
// every pass or every few; the user's separator switches every seventh pass.
void SetFastTime(headless::HeadlessToolkit& toolkit, int pass) {
  const int seconds = pass * 3661 % (24 * 3600);
  toolkit.now = {seconds / 3600, seconds / 60 % 60, seconds % 60};
  toolkit.timeSeparator = pass / 7 % 2 ? "." : ":";
}

struct Live {
  std::size_t regions = 0;
  std::size_t windows = 0;
  int timers = 0;
  int pictureBoxes = 0;
  int menus = 0;
  std::size_t imagePixels = 0;

  auto Tied() const { return std::tie(regions, windows, timers, pictureBoxes, menus, imagePixels); }
  bool operator==(const Live& other) const { return Tied() == other.Tied(); }
};

std::ostream& operator<<(std::ostream& out, const Live& live) {
  return out << live.regions << " regions, " << live.windows << " windows, " << live.timers
             << " timers, " << live.pictureBoxes << " picture boxes, " << live.menus
             << " menus, an image holding " << live.imagePixels << " pixels";
}

class LongRun : public ClockTest {
 protected:
  Live Count() const {
    return {toolkit.regions.size(),   toolkit.windows.size(), toolkit.liveTimers,
            toolkit.livePictureBoxes, toolkit.liveMenus,      toolkit.picture->heldPixels()};
  }
};

TEST_F(LongRun, AnHourOfFastTicksLeavesNothingPilingUp) {
  DrawGlyphs(toolkit);
  Start();
  std::array<int, kCharacterCount> renders{};
  Live afterWarmUp;
  for (int pass = 1; pass <= kPassesInAnHour; ++pass) {
    SetFastTime(toolkit, pass);
    Tick();
    for (const headless::HeadlessWindow* window : toolkit.regionsSetOn)
      ++renders.at(PositionOf(window));
    toolkit.regionsSetOn.clear();
    if (pass == kWarmUpPasses) afterWarmUp = Count();
    if (pass > kWarmUpPasses && pass % kWarmUpPasses == 0) {
      ASSERT_EQ(Count(), afterWarmUp) << "after " << pass << " passes";
    }
  }

  // One region per character window, each owned by it; the main window, the square and the
  // eight characters; one timer, one picture box, one menu.
  EXPECT_EQ(afterWarmUp.regions, 8u);
  EXPECT_EQ(afterWarmUp.windows, 10u);
  EXPECT_EQ(std::tie(afterWarmUp.timers, afterWarmUp.pictureBoxes, afterWarmUp.menus),
            std::make_tuple(1, 1, 1));
  for (int i = 0; i < kCharacterCount; ++i)
    EXPECT_GT(renders[i], kPassesInAnHour / 10) << "character " << i << " seldom changed";
}

}  // namespace
}  // namespace quorvel::testing
