// SPDX-License-Identifier: MIT
// The clock started from a folder without Quorvel.ini: eight glyph windows and the background
// where the built-in layout puts them, on both programs alike.
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "clock_test.h"
#include "polling.h"
#include "screen_image.h"
#include "screen_owners.h"

namespace e2e {
namespace {

// One run of the clock serves every test here: they only look at it. A run of the other
// program ends it first, so that only one clock stands on the screen.
class DefaultLayout : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    if (HasFatalFailure()) return;
    if (!run_ || run_->program() != program()) {
      run_.reset();
      problem_.clear();
      shown_ = false;
      try {
        Start(program());
      } catch (const std::exception& e) {
        problem_ = e.what();
      }
    }
    ASSERT_TRUE(problem_.empty()) << problem_;
    ASSERT_TRUE(shown_) << "the clock did not show 8 shaped characters and its background within "
                        << kStartTimeout.count() << " s; " << Describe(windows_.all)
                        << "The program said:\n"
                        << run_->Output();
  }

  static void TearDownTestSuite() { run_.reset(); }

  static void Start(Program program) {
    TestDesktop& desktop = SharedDesktop();
    if (program == Program::kWindows) {
      // Off beforehand, so that reading "1" later can only be the clock's doing.
      desktop.wine().SetRegistryString(kDesktopKey, kDragFullWindows, "0");
      drag_before_ = desktop.wine().QueryRegistryString(kDesktopKey, kDragFullWindows);
    }
    run_ = std::make_unique<ClockRun>(desktop, program, std::nullopt);
    shown_ = WaitUntilShown(*run_, DefaultPlaces(), Expected{}, windows_);
    if (shown_) {
      // Let the windows settle where the program put them after it first mapped them.
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      windows_ = run_->Read(DefaultPlaces());
    }
  }

  static inline std::unique_ptr<ClockRun> run_;
  static inline bool shown_ = false;
  static inline std::string problem_;
  static inline ClockWindows windows_;
  static inline std::optional<std::string> drag_before_;
};

using DefaultLayoutTest = EachProgram<DefaultLayout>;
INSTANTIATE_TEST_SUITE_P(On, DefaultLayoutTest, BothPrograms(), ProgramName);

// Linux has no system setting for showing window contents while dragging.
class WindowsDefaultLayoutTest : public DefaultLayout {
 protected:
  Program program() const override { return Program::kWindows; }
};

TEST_P(DefaultLayoutTest, CharactersStandAtTheirDefaultPlacesInFullSize) {
  const Places places = DefaultPlaces();
  for (int i = 0; i < kCharacterCount; ++i) {
    SCOPED_TRACE("character " + std::to_string(i));
    const TopLevel* w = windows_.Character(i);
    ASSERT_NE(w, nullptr) << "no window at " << places.characters[i].x << ","
                          << places.characters[i].y << "; " << Describe(windows_.all);
    EXPECT_TRUE(w->viewable) << *w;
    EXPECT_NEAR(w->geometry.width, kCharacterWidth, 1) << *w;
    EXPECT_NEAR(w->geometry.height, kCharacterHeight, 1) << *w;
  }
  for (size_t u : windows_.unmatched) {
    EXPECT_FALSE(windows_.all[u].viewable)
        << "a window shows where no part of the clock belongs: " << windows_.all[u];
  }
}

TEST_P(DefaultLayoutTest, GlyphShapesAreNonEmptyAndInTheTopLeftCorner) {
  for (int i = 0; i < kCharacterCount; ++i) {
    SCOPED_TRACE("character " + std::to_string(i));
    const TopLevel* w = windows_.Character(i);
    ASSERT_NE(w, nullptr) << Describe(windows_.all);
    ASSERT_TRUE(w->shape.shaped) << "the window is a plain rectangle, not its glyph: " << *w;
    EXPECT_GT(w->shape.area, 0) << *w;
    const Rect& b = w->shape.bounds;
    EXPECT_GE(b.x, 0) << *w;
    EXPECT_GE(b.y, 0) << *w;
    EXPECT_LE(b.x + b.width, kGlyphCorner) << *w;
    EXPECT_LE(b.y + b.height, kGlyphCorner) << *w;
  }
}

TEST_P(DefaultLayoutTest, BackgroundIsAViewableSquareAtItsPlace) {
  const TopLevel* b = windows_.Background();
  ASSERT_NE(b, nullptr) << "no window at " << DefaultPlaces().background.x << ","
                        << DefaultPlaces().background.y << "; " << Describe(windows_.all);
  EXPECT_TRUE(b->viewable) << *b;
  EXPECT_EQ(b->geometry.width, kBackgroundSize) << *b;
  EXPECT_EQ(b->geometry.height, kBackgroundSize) << *b;
  EXPECT_EQ(b->shape.area, static_cast<long>(kBackgroundSize) * kBackgroundSize)
      << "the background is cut by a shape: " << *b;
}

TEST_P(DefaultLayoutTest, SecondsAreUppermostAndBackgroundBelowAllCharacters) {
  // The stack as the server keeps it, bottom first, named by part: B for the background.
  std::string stack;
  for (size_t w = 0; w < windows_.all.size(); ++w) {
    if (!windows_.all[w].viewable) continue;
    if (windows_.background == w) stack += "B ";
    for (int i = 0; i < kCharacterCount; ++i) {
      if (windows_.character[i] == w) stack += std::to_string(i) + " ";
    }
  }
  EXPECT_EQ(stack, "B 0 1 2 3 4 5 6 7 ") << Describe(windows_.all);
}

TEST_F(WindowsDefaultLayoutTest, TurnsOnShowingWindowContentsWhileDragging) {
  ASSERT_EQ(drag_before_, std::optional<std::string>("0")) << "the prefix could not be prepared";
  EXPECT_EQ(SharedDesktop().wine().QueryRegistryString(kDesktopKey, kDragFullWindows),
            std::optional<std::string>("1"));
}

TEST_P(DefaultLayoutTest, EveryGlyphShowsOnTheScreenInOneColour) {
  ScreenImage image;
  ClockWindows windows;
  // The program paints after mapping; give it a moment before judging the pixels.
  const auto painted = [&] {
    CaptureSteady(*run_, DefaultPlaces(), image, windows);
    const ScreenOwners owners(windows.all, kScreenWidth, kScreenHeight);
    for (int i = 0; i < kCharacterCount; ++i) {
      if (!windows.character[i]) return false;
      const auto [colour, share] = DominantColour(owners.Colours(image, *windows.character[i]));
      if (owners.PixelCount(*windows.character[i]) > 0 && (colour == kDesktopColour || share < 0.9))
        return false;
    }
    return true;
  };
  PollUntil(std::chrono::seconds(5), painted, std::chrono::milliseconds(200));

  const char* path = std::getenv("QUORVEL_SCREENSHOT");
  if (program() == Program::kWindows && path != nullptr && *path != '\0') {
    ASSERT_NO_THROW(SavePng(image, path));
  }
  const ScreenOwners owners(windows.all, kScreenWidth, kScreenHeight);
  int seen = 0;
  for (int i = 0; i < kCharacterCount; ++i) {
    SCOPED_TRACE("character " + std::to_string(i));
    ASSERT_TRUE(windows.character[i]) << Describe(windows.all);
    const size_t index = *windows.character[i];
    if (owners.PixelCount(index) == 0) continue;  // wholly under the glyphs above it
    ++seen;
    const auto [colour, share] = DominantColour(owners.Colours(image, index));
    EXPECT_NE(colour, kDesktopColour) << "the glyph is not painted: " << windows.all[index];
    EXPECT_GE(share, 0.9) << "the glyph shows more than one colour; the commonest is "
                          << Hex(colour) << ": " << windows.all[index];
  }
  // The default layout overlaps the glyphs, but not so much that most of them vanish.
  EXPECT_GE(seen, kCharacterCount - 2) << Describe(windows.all);
}

}  // namespace
}  // namespace e2e
