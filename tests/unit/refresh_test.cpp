// SPDX-License-Identifier: MIT
// Rendering: which characters are drawn on a pass, in what order, with which font, into what
// image, and what shape and colour their windows get.
#include "clock/refresh.h"
#include "clock/context_menu.h"
#include "core/settings_schema.h"
#include "core/time_text.h"

#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

class RefreshTest : public ClockTest {
 protected:
  std::vector<int> RenderedSince(std::size_t first) {
    std::vector<int> indexes;
    for (std::size_t i = first; i < toolkit.regionsSetOn.size(); ++i)
      indexes.push_back(
          PositionOf(static_cast<const headless::HeadlessWindow*>(toolkit.regionsSetOn[i])));
    return indexes;
  }
};

TEST_F(RefreshTest, FirstPassRendersAllEightFromTheLast) {
  Start();
  EXPECT_EQ(RenderedSince(0), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(ShownTexts(), (TimeCharacters{"1", "2", ":", "3", "4", ":", "5", "6"}));
}

TEST_F(RefreshTest, OnlyChangedCharactersAreRenderedHighestIndexFirst) {
  toolkit.now = {12, 59, 59};
  Start();
  const std::size_t before = toolkit.regionsSetOn.size();
  toolkit.now = {13, 0, 0};
  Tick();
  EXPECT_EQ(RenderedSince(before), (std::vector<int>{7, 6, 4, 3, 1}));
  Tick();  // the same second again
  EXPECT_EQ(RenderedSince(before).size(), 5u);
}

TEST_F(RefreshTest, EmptiedEntryForcesARender) {
  Start();
  const std::size_t before = toolkit.regionsSetOn.size();
  Character(2).shownText = "";
  Tick();
  EXPECT_EQ(RenderedSince(before), std::vector<int>{2});
}

TEST_F(RefreshTest, HiddenCharacterIsStillRenderedAndKeptHidden) {
  toolkit.SetStored("Display7", "FALSE");
  Start();
  Tick();
  ASSERT_FALSE(CharacterOnScreen(7).Visible());
  const std::size_t before = toolkit.regionsSetOn.size();
  toolkit.now.second = 57;
  Tick();
  EXPECT_EQ(RenderedSince(before), std::vector<int>{7});
  EXPECT_FALSE(CharacterOnScreen(7).Visible());
}

TEST_F(RefreshTest, GlyphIsPrintedInTheWindowsFontAndFillsItsColour) {
  toolkit.SetStored("Name6", "Arial");
  toolkit.SetStored("Size6", "40");
  toolkit.SetStored("Bold6", "FALSE");
  toolkit.SetStored("Italic6", "TRUE");
  toolkit.SetStored("Strikethrough6", "TRUE");
  toolkit.SetStored("Underline6", "TRUE");
  toolkit.SetStored("Color6", "65280");
  Start();
  // Index 7 is printed first, so index 6 second.
  const auto& printed = toolkit.picture->printed().at(1);
  EXPECT_EQ(printed.text, "5");
  EXPECT_EQ(printed.font.face, "Arial");
  EXPECT_EQ(printed.font.size, 40);
  EXPECT_FALSE(printed.font.bold);
  EXPECT_TRUE(printed.font.italic);
  EXPECT_TRUE(printed.font.strikeout);
  EXPECT_TRUE(printed.font.underline);
  EXPECT_EQ(CharacterOnScreen(6).BackColour(), 65280);
  EXPECT_EQ(CharacterOnScreen(5).BackColour(), 16777215);
}

TEST_F(RefreshTest, WindowGetsTheRegionOfItsGlyph) {
  toolkit.glyphs["6"] = {3,
                         2,
                         {
                             "...",
                             ".##",
                         }};
  Start();
  const RegionHandle region = CharacterOnScreen(7).region();
  ASSERT_NE(region, 0u);
  // The run ends at the cell's edge: the rest of the 6 x 4 image is white.
  EXPECT_EQ(toolkit.regions[region], (Shape{{0, 0, 0, 1}, {1, 1, 3, 2}}));
}

TEST_F(RefreshTest, ImageIsTwiceTheTextCellInTwips) {
  // Pixels that are not square too: each side counts in its own direction's twips.
  for (const PixelScale scale : {PixelScale{12, 12}, PixelScale{12, 20}, PixelScale{20, 12}}) {
    SCOPED_TRACE(std::to_string(scale.twipsPerPixelX) + " x " +
                 std::to_string(scale.twipsPerPixelY));
    headless::HeadlessToolkit fresh;
    fresh.twipsPerPixelX = scale.twipsPerPixelX;
    fresh.twipsPerPixelY = scale.twipsPerPixelY;
    fresh.glyphs["1"] = {9, 14, {}};
    fresh.now = {11, 11, 11};
    Clock clock(fresh);
    clock.Start();
    EXPECT_EQ(fresh.picture->widthTwips(), 9 * scale.twipsPerPixelX * 2);
    EXPECT_EQ(fresh.picture->heightTwips(), 14 * scale.twipsPerPixelY * 2);
  }
}

TEST_F(RefreshTest, OutsizedGlyphIsScannedOnlyAsFarAsTheWindowReaches) {
  // A glyph as a size of 100000 points would print it: far larger than its window.
  toolkit.glyphs["1"] = {66000, 150000, {"", "#"}};
  toolkit.now = {11, 11, 11};  // index 0, rendered last, shows "1"
  Start();
  // 5955 x 6120 twips at 15 twips per pixel: 397 x 408 pixels.
  ASSERT_EQ(toolkit.picture->printed().back().text, "1");
  EXPECT_EQ(toolkit.picture->pixelWidth(), 397);
  EXPECT_EQ(toolkit.picture->pixelHeight(), 408);
  EXPECT_EQ(toolkit.regions[CharacterOnScreen(0).region()], (Shape{{0, 0, 0, 1}, {0, 1, 1, 2}}));
}

// A glyph scanned once in a font at a resolution is shown again without printing it; its window
// gets the same shape as from the scan.
TEST_F(RefreshTest, AGlyphScannedBeforeIsShownWithoutPrintingIt) {
  toolkit.glyphs["6"] = {2, 2, {"..", ".#"}};
  toolkit.glyphs["7"] = {2, 2, {"..", "#."}};
  toolkit.now.second = 56;
  Start();
  const Shape six = toolkit.regions[CharacterOnScreen(7).region()];
  toolkit.now.second = 57;
  Tick();
  const std::size_t printed = toolkit.picture->printed().size();
  toolkit.now = {12, 39, 56};  // minutes on: the seconds show "6" again
  Tick();
  EXPECT_EQ(toolkit.regions[CharacterOnScreen(7).region()], six);
  EXPECT_EQ(Character(7).shownText, "6");
  // Only the minute ones' "9" was never printed before.
  ASSERT_EQ(toolkit.picture->printed().size(), printed + 1);
  EXPECT_EQ(toolkit.picture->printed().back().text, "9");

  // Another font is another glyph: printed and scanned.
  toolkit.fontAnswers.push_back(
      {DialogOutcome::kChosen, CharacterStyle{"Arial", 20, false, false, false, false, 0}});
  CharacterOnScreen(7).events().DblClick();
  ASSERT_EQ(toolkit.picture->printed().size(), printed + 2);
  EXPECT_EQ(toolkit.picture->printed().back().font.face, "Arial");
}

TEST_F(RefreshTest, FailedRegionKeepsThePreviousShapeAndIsTriedAgain) {
  toolkit.glyphs["6"] = {2, 2, {"..", ".#"}};
  toolkit.glyphs["7"] = {2, 2, {"..", "#."}};
  toolkit.now.second = 56;
  Start();
  const RegionHandle before = CharacterOnScreen(7).region();
  ASSERT_NE(before, 0u);
  toolkit.regionsFail = true;
  toolkit.now.second = 57;
  Tick();
  EXPECT_EQ(CharacterOnScreen(7).region(), before) << "the window lost its shape";
  EXPECT_EQ(toolkit.regions[before], (Shape{{0, 0, 0, 1}, {1, 1, 2, 2}}));
  toolkit.regionsFail = false;
  Tick();
  EXPECT_EQ(toolkit.regions[CharacterOnScreen(7).region()], (Shape{{0, 0, 0, 1}, {0, 1, 1, 2}}));
  EXPECT_EQ(Character(7).shownText, "7");
}

TEST_F(RefreshTest, FailedFirstRegionsLeaveTheWindowsAsTheyWere) {
  toolkit.regionsFail = true;
  Start();
  for (int i = 0; i < kCharacterCount; ++i) {
    EXPECT_EQ(CharacterOnScreen(i).region(), 0u);
  }
  EXPECT_TRUE(toolkit.regionsSetOn.empty());
}

TEST_F(RefreshTest, BackgroundFollowsTheWantedState) {
  Start();
  clock->state().backgroundShown = false;
  Tick();
  EXPECT_FALSE(SquareOnScreen().Visible());
  clock->state().backgroundShown = true;
  Tick();
  EXPECT_TRUE(SquareOnScreen().Visible());
}

TEST_F(RefreshTest, RefreshAskedForMidRenderWaitsAndThenRuns) {
  toolkit.glyphs["7"] = {2, 2, {"..", ".#"}};
  Start();
  const std::size_t regionsBefore = toolkit.regionsSetOn.size();
  const std::size_t printsBefore = toolkit.picture->printed().size();
  bool asked = false;
  std::size_t printsAcrossNestedCall = 0;
  toolkit.onDoEvents = [&] {
    const bool midRender = toolkit.picture->printed().size() > printsBefore &&
                           toolkit.regionsSetOn.size() == regionsBefore;
    if (!asked && midRender) {
      asked = true;
      Character(2).shownText = "";  // as the font dialog does
      const std::size_t prints = toolkit.picture->printed().size();
      Refresh(*clock);
      printsAcrossNestedCall = toolkit.picture->printed().size() - prints;
    }
  };
  toolkit.now.second = 57;
  Tick();
  ASSERT_TRUE(asked);
  EXPECT_EQ(printsAcrossNestedCall, 0u) << "the nested refresh drew into the picture mid-scan";
  EXPECT_EQ(RenderedSince(regionsBefore), (std::vector<int>{7, 2}));
  EXPECT_EQ(toolkit.regions[CharacterOnScreen(7).region()], (Shape{{0, 0, 0, 1}, {1, 1, 2, 2}}));
}

// A font chosen or a reset made while character 7 itself is being rendered must show at once,
// not wait for the character's text to change: whether it comes at an event point inside the
// scan or at the one right after the window took its new shape.
enum class RenderMoment { kDuringTheScan, kRightAfterTheShape };

class NestedChangeTest : public RefreshTest, public ::testing::WithParamInterface<RenderMoment> {
 protected:
  void ChangeWhileSevenRenders(const std::function<void()>& change) {
    const RenderMoment moment = GetParam();
    toolkit.glyphs["7"] = {2, 2, {"..", ".#"}};
    toolkit.SetStored("Color7", "65280");
    Start();
    const std::size_t regionsBefore = toolkit.regionsSetOn.size();
    const std::size_t printsBefore = toolkit.picture->printed().size();
    bool changed = false;
    toolkit.onDoEvents = [&] {
      const bool printed = toolkit.picture->printed().size() > printsBefore;
      const bool now = moment == RenderMoment::kDuringTheScan
                           ? printed && toolkit.regionsSetOn.size() == regionsBefore
                           : toolkit.regionsSetOn.size() == regionsBefore + 1;
      if (!changed && now) {
        changed = true;
        change();
      }
    };
    toolkit.now.second = 57;
    Tick();
    toolkit.onDoEvents = nullptr;
    ASSERT_TRUE(changed);
  }
};

TEST_P(NestedChangeTest, FontChosenWhileTheCharacterRendersShowsAtOnce) {
  CharacterStyle chosen = DefaultCharacterSettings(7, 0).style;
  chosen.face = "Arial";
  chosen.colour = 0x00FF0000;
  toolkit.fontAnswers.push_back({DialogOutcome::kChosen, chosen});
  ChangeWhileSevenRenders([&] { CharacterOnScreen(7).events().DblClick(); });
  EXPECT_EQ(toolkit.picture->printed().back().text, "7");
  EXPECT_EQ(toolkit.picture->printed().back().font.face, "Arial");
  EXPECT_EQ(CharacterOnScreen(7).BackColour(), 0x00FF0000);
  EXPECT_EQ(Character(7).shownText, "7");
  EXPECT_EQ(toolkit.regions[CharacterOnScreen(7).region()], (Shape{{0, 0, 0, 1}, {1, 1, 2, 2}}));
}

TEST_P(NestedChangeTest, ResetWhileTheCharacterRendersShowsAtOnce) {
  toolkit.messageAnswers.push_back(MessageAnswer::kYes);
  toolkit.menuChoices.push_back(kResetItem);
  ChangeWhileSevenRenders([&] { CharacterOnScreen(0).events().MouseDown(kRightButton, 0, 0, 0); });
  EXPECT_EQ(CharacterOnScreen(7).BackColour(), 255) << "the default colour of the second ones";
  EXPECT_EQ(Character(7).shownText, "7");
}

INSTANTIATE_TEST_SUITE_P(Moments, NestedChangeTest,
                         ::testing::Values(RenderMoment::kDuringTheScan,
                                           RenderMoment::kRightAfterTheShape),
                         [](const ::testing::TestParamInfo<RenderMoment>& info) {
                           return info.param == RenderMoment::kDuringTheScan ? "DuringTheScan"
                                                                             : "RightAfterTheShape";
                         });

}  // namespace
}  // namespace quorvel::testing
