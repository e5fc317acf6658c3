// Double-clicks: the font dialog of a character and the colour dialog of the square.
#include "clock/colour_dialog.h"
#include "clock/font_dialog.h"
#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

TEST(FontHeight, SizesAndHeightsConvertByThreeQuarters) {
  struct Case {
    std::int32_t size, height;
  } toHeight[] = {{8, 11}, {10, 13}, {12, 16}, {28, 37}, {72, 96}, {100, 133}};
  for (const Case& c : toHeight) EXPECT_EQ(FontHeightFromSize(c.size), c.height) << c.size;
  Case toSize[] = {{10, -14}, {14, -18}, {8, -10}, {11, -15}, {72, -96},
                   {12, -16}, {10, -13}, {16, -22}, {12, 16}};
  for (const Case& c : toSize) EXPECT_EQ(SizeFromFontHeight(c.height), c.size) << c.height;
}

TEST(FontHeight, OutsizedStoredSizeStillGivesAHeight) {
  EXPECT_EQ(FontHeightFromSize(100000), 133333);
  EXPECT_EQ(FontHeightFromSize(2147483647), 2147483647);
}

class DialogTest : public ClockTest {
 protected:
  void SetUp() override { Start(); }
  FontDialogAnswer Answer(std::int32_t height, std::int32_t weight) {
    FontDialogAnswer answer;
    answer.faceName = "Arial";
    answer.height = height;
    answer.weight = weight;
    answer.italic = true;
    answer.underline = true;
    answer.strikeOut = false;
    answer.colour = 0x00FF00;
    return answer;
  }
  // Timer state seen while the dialog was open.
  bool timerRanDuringDialog = true;
  void WatchTimer() {
    toolkit.whileDialog = [this] { timerRanDuringDialog = Timer1().Enabled(); };
  }
};

TEST_F(DialogTest, FontDialogOpensWithTheCharactersFont) {
  FrmHMS& c = Character(3);
  c.nFontName = "Georgia";
  c.nFontSize = 12;
  c.nFontBold = false;
  c.nFontItalic = true;
  c.nFontStrikethrough = true;
  c.nFontUnderline = false;
  c.nColor = 0x123456;
  CharacterWindow(3).events().DblClick();
  ASSERT_EQ(toolkit.fontRequests.size(), 1u);
  const FontDialogRequest& r = toolkit.fontRequests[0];
  EXPECT_EQ(r.faceName, "Georgia");
  EXPECT_EQ(r.height, 16);
  EXPECT_EQ(r.weight, 400);
  EXPECT_TRUE(r.italic);
  EXPECT_TRUE(r.strikeOut);
  EXPECT_FALSE(r.underline);
  EXPECT_EQ(r.colour, 0x123456);
  EXPECT_EQ(r.minSize, 8);
  EXPECT_EQ(r.maxSize, 72);

  Character(3).nFontBold = true;
  Character(3).nFontSize = 100;  // beyond what the dialog offers, passed all the same
  CharacterWindow(3).events().DblClick();
  EXPECT_EQ(toolkit.fontRequests[1].weight, 700);
  EXPECT_EQ(toolkit.fontRequests[1].height, 133);
}

TEST_F(DialogTest, LongFaceNameIsCutToTheDialogsField) {
  Character(0).nFontName = std::string(40, 'F');
  CharacterWindow(0).events().DblClick();
  EXPECT_EQ(toolkit.fontRequests.at(0).faceName, std::string(31, 'F'));
}

TEST_F(DialogTest, ConfirmedFontIsRenderedAtOnceOnThatCharacterOnly) {
  WatchTimer();
  toolkit.fontAnswers.push_back(Answer(-18, 700));
  const std::size_t before = toolkit.regionsSetOn.size();
  CharacterWindow(5).events().DblClick();
  FrmHMS& c = Character(5);
  EXPECT_EQ(c.nFontName, "Arial");
  EXPECT_EQ(c.nFontSize, 14);
  EXPECT_TRUE(c.nFontBold);
  EXPECT_TRUE(c.nFontItalic);
  EXPECT_TRUE(c.nFontUnderline);
  EXPECT_FALSE(c.nFontStrikethrough);
  EXPECT_EQ(c.nColor, 0x00FF00);
  ASSERT_EQ(toolkit.regionsSetOn.size(), before + 1);
  EXPECT_EQ(toolkit.regionsSetOn.back(), &CharacterWindow(5));
  EXPECT_EQ(CharacterWindow(5).BackColor(), 0x00FF00);
  EXPECT_EQ(toolkit.picture->printed().back().font.faceName, "Arial");
  EXPECT_FALSE(timerRanDuringDialog);
  EXPECT_TRUE(Timer1().Enabled());
  EXPECT_EQ(Character(4).nFontName, "Times New Roman");
}

TEST_F(DialogTest, AnyWeightButRegularComesBackBold) {
  for (std::int32_t weight : {300, 600, 700, 900, 400}) {
    toolkit.fontAnswers.push_back(Answer(-16, weight));
    CharacterWindow(1).events().DblClick();
    EXPECT_EQ(Character(1).nFontBold, weight != 400) << weight;
  }
}

TEST_F(DialogTest, CancelledFontDialogChangesNothing) {
  WatchTimer();
  FrmHMS& c = Character(2);
  c.nFontName = "Verdana";
  c.nFontSize = 33;
  c.nFontItalic = true;
  c.nColor = 0x0F0F0F;
  struct Font {
    std::string name;
    std::int32_t size;
    bool bold, italic, strike, underline;
    Colour colour;
  } const before{c.nFontName, c.nFontSize, c.nFontBold, c.nFontItalic, c.nFontStrikethrough,
                 c.nFontUnderline, c.nColor};
  const std::size_t renders = toolkit.regionsSetOn.size();
  toolkit.fontAnswers.push_back(std::nullopt);
  toolkit.Raise(&BackgroundWindow());
  CharacterWindow(2).events().DblClick();
  EXPECT_EQ(c.nFontName, before.name);
  EXPECT_EQ(c.nFontSize, before.size);
  EXPECT_EQ(c.nFontBold, before.bold);
  EXPECT_EQ(c.nFontItalic, before.italic);
  EXPECT_EQ(c.nFontStrikethrough, before.strike);
  EXPECT_EQ(c.nFontUnderline, before.underline);
  EXPECT_EQ(c.nColor, before.colour);
  EXPECT_EQ(toolkit.regionsSetOn.size(), renders);
  EXPECT_FALSE(timerRanDuringDialog);
  EXPECT_TRUE(Timer1().Enabled());
  EXPECT_EQ(toolkit.zOrder.back(), &CharacterWindow(7));
}

TEST_F(DialogTest, ColourDialogOpensOnTheSquaresColourWithBlackCustomColours) {
  WatchTimer();
  BackgroundWindow().SetBackColor(0x336699);
  toolkit.colourAnswers.push_back({ColourDialogAnswer::kChosen, 0x0000FF});
  BackgroundWindow().events().DblClick();
  ASSERT_EQ(toolkit.colourRequests.size(), 1u);
  EXPECT_EQ(toolkit.colourRequests[0].first, 0x336699);
  EXPECT_EQ(toolkit.colourRequests[0].second, std::vector<Colour>(16, 0));
  EXPECT_EQ(BackgroundWindow().BackColor(), 0x0000FF);
  EXPECT_EQ(program->state().SelColor, 0x0000FF);
  EXPECT_FALSE(timerRanDuringDialog);
  EXPECT_TRUE(Timer1().Enabled());
}

TEST_F(DialogTest, ColourDialogOutcomes) {
  struct Case {
    ColourDialogAnswer answer;
    Colour selColor, backColor;
  } cases[] = {
      {{ColourDialogAnswer::kChosen, 8421504}, 8421504, 8421504},  // the same colour again
      {{ColourDialogAnswer::kChosen, 0}, 0, 0},
      {{ColourDialogAnswer::kCancelled, 0}, -1, 0},
      {{ColourDialogAnswer::kFailed, 0}, -9, 0},
  };
  for (const Case& c : cases) {
    toolkit.colourAnswers.push_back(c.answer);
    toolkit.Raise(&BackgroundWindow());
    BackgroundWindow().events().DblClick();
    EXPECT_EQ(program->state().SelColor, c.selColor);
    EXPECT_EQ(BackgroundWindow().BackColor(), c.backColor);
    EXPECT_TRUE(Timer1().Enabled());
    EXPECT_EQ(toolkit.zOrder.back(), &CharacterWindow(7));
  }
  for (int i = 0; i < kCharacterCount; ++i) {
    EXPECT_EQ(CharacterWindow(i).BackColor(), Character(i).nColor) << i;
  }
}

}  // namespace
}  // namespace quorvel::testing
