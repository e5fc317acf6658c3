// SPDX-License-Identifier: MIT
// The Windows program at 144 and 192 DPI (a Wine prefix of its own for each): the whole clock
// grows with the resolution, the square as the glyphs do, and a layout saved at 96 DPI still
// opens on the screen.
#include <cmath>
#include <optional>
#include <string>
#include <thread>

#include "clock_test.h"
#include "polling.h"
#include "screen_owners.h"

namespace e2e {
namespace {

// The colons are the only glyphs that do not change with the time: their shapes are compared
// with the same glyph at 96 DPI.
constexpr int kColons[] = {2, 5};
// A glyph rasterised at another size may differ from an exact scaling by hinting.
constexpr int kScalingTolerance = 2;

int Scaled(int pixels_at_96, int dpi) {
  return static_cast<int>(std::lround(pixels_at_96 * dpi / 96.0));
}

// Starts the Windows program at `dpi` and reads its windows once they have settled at `places`.
class DpiRun {
 public:
  DpiRun(int dpi, const std::optional<std::string>& settings_file, const Places& places)
      : run_(SharedDesktop(), Program::kWindows, [&] {
          RunOptions options;
          options.settings_file = settings_file;
          options.dpi = dpi;
          return options;
        }()) {
    shown_ = WaitUntilShown(run_, places, Expected{}, windows_);
    if (!shown_) return;
    // Let the windows settle where the program put them after it first mapped them.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    windows_ = run_.Read(places);
  }

  bool shown() const { return shown_; }
  const ClockRun& run() const { return run_; }
  const ClockWindows& windows() const { return windows_; }
  std::string Failure() const {
    return Describe(windows_.all) + "The program said:\n" + run_.Output();
  }

 private:
  ClockRun run_;
  bool shown_ = false;
  ClockWindows windows_;
};

class DpiTest : public ClockTest, public ::testing::WithParamInterface<int> {
 protected:
  Program program() const override { return Program::kWindows; }
  int dpi() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(At, DpiTest, ::testing::Values(144, 192),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "Dpi";
                         });

TEST_P(DpiTest, DefaultLayoutGrowsWithTheResolutionOnTheScreen) {
  const Places places = DefaultPlaces(dpi());
  std::optional<DpiRun> at_96;
  at_96.emplace(96, std::nullopt, DefaultPlaces());
  ASSERT_TRUE(at_96->shown()) << "at 96 DPI: " << at_96->Failure();
  const ClockWindows reference = at_96->windows();
  at_96.reset();  // one clock on the screen at a time

  DpiRun run(dpi(), std::nullopt, places);
  ASSERT_TRUE(run.shown()) << "the clock did not show 8 shaped characters and its square at the "
                           << "default places of " << dpi() << " DPI; " << run.Failure();
  const ClockWindows& windows = run.windows();

  const TopLevel* square = windows.Background();
  ASSERT_NE(square, nullptr) << run.Failure();
  EXPECT_TRUE(square->viewable) << *square;
  EXPECT_EQ(square->geometry.width, Scaled(kBackgroundSize, dpi())) << *square;
  EXPECT_EQ(square->geometry.height, Scaled(kBackgroundSize, dpi())) << *square;
  EXPECT_EQ(square->shape.area, static_cast<long>(square->geometry.width) * square->geometry.height)
      << "the square is cut by a shape: " << *square;
  EXPECT_LE(square->geometry.x + square->geometry.width, kScreenWidth) << *square;

  for (int i = 0; i < kCharacterCount; ++i) {
    SCOPED_TRACE("character " + std::to_string(i));
    const TopLevel* w = windows.Character(i);
    ASSERT_NE(w, nullptr) << run.Failure();
    EXPECT_TRUE(w->viewable) << *w;
    EXPECT_NEAR(w->geometry.width, 5955.0 * dpi() / 1440, 1) << *w;
    EXPECT_NEAR(w->geometry.height, 6120.0 * dpi() / 1440, 1) << *w;
    ASSERT_TRUE(w->shape.shaped) << "the window is a plain rectangle, not its glyph: " << *w;
    EXPECT_GT(w->shape.area, 0) << *w;
    const Rect& b = w->shape.bounds;
    EXPECT_GE(b.x, 0) << *w;
    EXPECT_GE(b.y, 0) << *w;
    EXPECT_LE(b.x + b.width, Scaled(kGlyphCorner, dpi())) << *w;
    EXPECT_LE(b.y + b.height, Scaled(kGlyphCorner, dpi())) << *w;
    // Some of every glyph is on the screen.
    EXPECT_LT(w->geometry.x + b.x, kScreenWidth) << *w;
  }

  // Each glyph is painted in its colour wherever its shape shows, as at 96 DPI.
  ScreenImage image;
  ClockWindows painted;
  const auto all_painted = [&] {
    CaptureSteady(run.run(), places, image, painted);
    const ScreenOwners owners(painted.all, kScreenWidth, kScreenHeight);
    for (int i = 0; i < kCharacterCount; ++i) {
      if (!painted.character[i]) return false;
      const size_t index = *painted.character[i];
      const auto [colour, share] = DominantColour(owners.Colours(image, index));
      if (owners.PixelCount(index) > 0 && (colour == kDesktopColour || share < 0.9)) return false;
    }
    return true;
  };
  EXPECT_TRUE(PollUntil(std::chrono::seconds(5), all_painted, std::chrono::milliseconds(200)))
      << "a glyph is unpainted or shows more than one colour; " << Describe(painted.all);

  // The same glyph at the new resolution: its place in the window and its size scale with it.
  for (int i : kColons) {
    SCOPED_TRACE("character " + std::to_string(i));
    const TopLevel* at = windows.Character(i);
    const TopLevel* base = reference.Character(i);
    ASSERT_TRUE(at && base) << run.Failure();
    const Rect& b = at->shape.bounds;
    const Rect& r = base->shape.bounds;
    EXPECT_NEAR(b.x, Scaled(r.x, dpi()), kScalingTolerance) << *at << " at 96: " << *base;
    EXPECT_NEAR(b.y, Scaled(r.y, dpi()), kScalingTolerance) << *at << " at 96: " << *base;
    EXPECT_NEAR(b.width, Scaled(r.width, dpi()), kScalingTolerance) << *at << " at 96: " << *base;
    EXPECT_NEAR(b.height, Scaled(r.height, dpi()), kScalingTolerance) << *at << " at 96: " << *base;
  }
}

// The default layout of this screen at 96 DPI is its top-right corner. Its twips mean pixels
// past the right edge at 144 DPI, so only the rescue can bring it on the screen: to the default
// layout of 144 DPI, the arrangement kept.
class DpiRescueTest : public ClockTest {
 protected:
  Program program() const override { return Program::kWindows; }
};

TEST_F(DpiRescueTest, TopRightLayoutSavedAtNinetySixDpiOpensOnTheScreenAtOneFortyFour) {
  constexpr int kDpi = 144;
  const auto twips = DefaultTwips(96);
  std::string ini = "[Setting]\r\n";
  for (int part = 0; part <= kCharacterCount; ++part) {
    const std::string suffix = part == kCharacterCount ? "B" : std::to_string(part);
    ini += "X" + suffix + "=" + std::to_string(twips[part].x) + "\r\nY" + suffix + "=" +
           std::to_string(twips[part].y) + "\r\n";
    ASSERT_GE(TwipsToPixels(twips[part].x, kDpi), kScreenWidth)
        << "part " << suffix << " would stand on the screen without the rescue";
  }

  DpiRun run(kDpi, ini, DefaultPlaces(kDpi));
  ASSERT_TRUE(run.shown()) << "the clock did not come back to the default places of " << kDpi
                           << " DPI; " << run.Failure();
  for (int i = 0; i < kCharacterCount; ++i) {
    const TopLevel* w = run.windows().Character(i);
    ASSERT_NE(w, nullptr) << run.Failure();
    EXPECT_TRUE(w->viewable && w->shape.area > 0) << "character " << i << ": " << *w;
    EXPECT_LT(w->geometry.x + w->shape.bounds.x, kScreenWidth) << "character " << i << ": " << *w;
  }
  const TopLevel* square = run.windows().Background();
  ASSERT_NE(square, nullptr) << run.Failure();
  EXPECT_TRUE(square->viewable) << *square;
  EXPECT_LE(square->geometry.x + square->geometry.width, kScreenWidth) << *square;
}

}  // namespace
}  // namespace e2e
