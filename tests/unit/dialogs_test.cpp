// SPDX-License-Identifier: MIT
// Double-clicks: the font dialog of a character and the colour dialog of the square.
#include "clock/colour_dialog.h"
#include "clock/font_dialog.h"
#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

// Double-clicks a character or the square and checks both what the dialog was opened with and what
// its answer changed. The program is already started in SetUp. An answer is queued before the
// double-click, because the dialog opens and closes within that event, and the toolkit keeps the
// requests for inspection. Across the tests the clock's timer must stand still while a dialog is
// open and run again afterwards, and only a chosen answer may alter a font or colour.
class DialogTest : public ClockTest {
 protected:
  void SetUp() override { Start(); }
  CharacterStyle Answer(std::int32_t size, bool bold) {
    CharacterStyle answer;
    answer.face = "Arial";
    answer.size = size;
    answer.bold = bold;
    answer.italic = true;
    answer.underline = true;
    answer.strikeout = false;
    answer.colour = 0x00FF00;
    return answer;
  }
  // Timer state seen while the dialog was open.
  bool timerRanDuringDialog = true;
  // The hook copies the timer's state while the dialog is open. Because the flag is true
  // beforehand, expecting false also proves that a dialog was shown.
  void WatchTimer() {
    toolkit.whileDialog = [this] { timerRanDuringDialog = TickTimer().Enabled(); };
  }
};

TEST_F(DialogTest, FontDialogOpensWithTheCharactersFont) {
  auto& c = Character(3);
  c.style.face = "Georgia";
  c.style.size = 12;
  c.style.bold = false;
  c.style.italic = true;
  c.style.strikeout = true;
  c.style.underline = false;
  c.style.colour = 0x123456;
  CharacterOnScreen(3).events().DblClick();
  ASSERT_EQ(toolkit.fontRequests.size(), 1u);
  const FontDialogRequest& r = toolkit.fontRequests[0];
  EXPECT_EQ(r.preset.face, "Georgia");
  EXPECT_EQ(r.preset.size, 12);
  EXPECT_FALSE(r.preset.bold);
  EXPECT_TRUE(r.preset.italic);
  EXPECT_TRUE(r.preset.strikeout);
  EXPECT_FALSE(r.preset.underline);
  EXPECT_EQ(r.preset.colour, 0x123456);
  EXPECT_EQ(r.minSize, 8);
  EXPECT_EQ(r.maxSize, 72);

  Character(3).style.bold = true;
  Character(3).style.size = 100;  // beyond what the dialog offers, passed all the same
  CharacterOnScreen(3).events().DblClick();
  EXPECT_TRUE(toolkit.fontRequests[1].preset.bold);
  EXPECT_EQ(toolkit.fontRequests[1].preset.size, 100);
}

TEST_F(DialogTest, LongFaceNameIsCutToTheDialogsField) {
  // Forty letters go in and 31 reach the dialog. The cut is checked on the request, not on the
  // character's own style.
  Character(0).style.face = std::string(40, 'F');
  CharacterOnScreen(0).events().DblClick();
  EXPECT_EQ(toolkit.fontRequests.at(0).preset.face, std::string(31, 'F'));
}

TEST_F(DialogTest, ConfirmedFontIsRenderedAtOnceOnThatCharacterOnly) {
  WatchTimer();
  toolkit.fontAnswers.push_back({DialogOutcome::kChosen, Answer(14, true)});
  // Counted before the double-click so that exactly one more region, set on window 5, shows that
  // no other character was drawn again.
  const std::size_t before = toolkit.regionsSetOn.size();
  CharacterOnScreen(5).events().DblClick();
  auto& c = Character(5);
  EXPECT_EQ(c.style.face, "Arial");
  EXPECT_EQ(c.style.size, 14);
  EXPECT_TRUE(c.style.bold);
  EXPECT_TRUE(c.style.italic);
  EXPECT_TRUE(c.style.underline);
  EXPECT_FALSE(c.style.strikeout);
  EXPECT_EQ(c.style.colour, 0x00FF00);
  ASSERT_EQ(toolkit.regionsSetOn.size(), before + 1);
  EXPECT_EQ(toolkit.regionsSetOn.back(), &CharacterOnScreen(5));
  // The font's colour appears as the window's background colour, so a new colour has to reach the
  // window as well as the style.
  EXPECT_EQ(CharacterOnScreen(5).BackColour(), 0x00FF00);
  EXPECT_EQ(toolkit.picture->printed().back().font.face, "Arial");
  EXPECT_FALSE(timerRanDuringDialog);
  EXPECT_TRUE(TickTimer().Enabled());
  EXPECT_EQ(Character(4).style.face, "Times New Roman");
}

// A cancelled or failed dialog leaves the character's font, whatever font the answer carries.
TEST_F(DialogTest, CancelledFontDialogChangesNothing) {
  // The failed answer carries a complete font on purpose: the outcome, not the contents, must
  // decide whether it is applied.
  const DialogAnswer<CharacterStyle> answers[] = {{DialogOutcome::kCancelled, {}},
                                                  {DialogOutcome::kFailed, Answer(14, true)}};
  for (const DialogAnswer<CharacterStyle>& answer : answers) {
    SCOPED_TRACE(static_cast<int>(answer.outcome));
    // Set back on each turn, or the false left by the first dialog would satisfy the check for the
    // second.
    timerRanDuringDialog = true;
    WatchTimer();
    auto& c = Character(2);
    c.style.face = "Verdana";
    c.style.size = 33;
    c.style.italic = true;
    c.style.colour = 0x0F0F0F;
    // A copy of the values is needed because c refers to the live character and would change along
    // with it.
    struct Font {
      std::string name;
      std::int32_t size;
      bool bold, italic, strike, underline;
      Colour colour;
    } const before{c.style.face,      c.style.size,      c.style.bold,  c.style.italic,
                   c.style.strikeout, c.style.underline, c.style.colour};
    const std::size_t renders = toolkit.regionsSetOn.size();
    toolkit.fontAnswers.push_back(answer);
    // Puts the square on top beforehand, so the check for character 7 at the end shows that the
    // order is restored even when nothing was chosen.
    toolkit.Raise(&SquareOnScreen());
    CharacterOnScreen(2).events().DblClick();
    EXPECT_EQ(c.style.face, before.name);
    EXPECT_EQ(c.style.size, before.size);
    EXPECT_EQ(c.style.bold, before.bold);
    EXPECT_EQ(c.style.italic, before.italic);
    EXPECT_EQ(c.style.strikeout, before.strike);
    EXPECT_EQ(c.style.underline, before.underline);
    EXPECT_EQ(c.style.colour, before.colour);
    EXPECT_EQ(toolkit.regionsSetOn.size(), renders);
    EXPECT_FALSE(timerRanDuringDialog);
    EXPECT_TRUE(TickTimer().Enabled());
    EXPECT_EQ(toolkit.zOrder.back(), &CharacterOnScreen(7));
  }
}

// The settings file keeps any 32-bit colour, but only its three colour bytes are drawn: the
// dialog opens on the colour the character shows, and a cancel keeps the value as it was.
TEST_F(DialogTest, FontDialogOpensOnTheShownColourOfAValueBeyondTwentyFourBits) {
  // Masking with 0xFFFFFF keeps the low three bytes: 0x010000FF opens as 0x0000FF, -1 as 0xFFFFFF,
  // INT32_MIN as 0, and -16711936, which is 0xFF00FF00, as 0x00FF00.
  for (const Colour stored : {0x010000FF, -1, INT32_MIN, -16711936}) {
    SCOPED_TRACE(stored);
    Character(1).style.colour = stored;
    toolkit.fontAnswers.push_back({DialogOutcome::kCancelled, {}});
    CharacterOnScreen(1).events().DblClick();
    EXPECT_EQ(toolkit.fontRequests.back().preset.colour, stored & 0xFFFFFF);
    // The mask applies to the request alone; the stored number keeps its high byte after a cancel.
    EXPECT_EQ(Character(1).style.colour, stored);
  }
}

// A face the settings file cannot hold on its line (or that would load as another) is never
// taken; the rest of the choice is.
TEST_F(DialogTest, ChosenFaceThatIsEmptyOrHoldsAControlCharacterKeepsTheCharactersFace) {
  for (const std::string& face :
       {std::string(), std::string("Ari\nal"), std::string("Arial\r"), std::string("Ari\0al", 6),
        std::string("\tArial"), std::string("Arial\x7F"), std::string("Arial\xC2\x85")}) {
    SCOPED_TRACE(::testing::PrintToString(face));
    // Given anew on each turn, so that a face wrongly taken from one answer cannot hide or cause a
    // failure in the next.
    Character(4).style.face = "Georgia";
    CharacterStyle chosen = Answer(30, false);
    chosen.face = face;
    toolkit.fontAnswers.push_back({DialogOutcome::kChosen, chosen});
    CharacterOnScreen(4).events().DblClick();
    EXPECT_EQ(Character(4).style.face, "Georgia");
    // Size and colour come from the same answer whose face was turned down, so the face is judged
    // by itself and does not void the choice.
    EXPECT_EQ(Character(4).style.size, 30);
    EXPECT_EQ(Character(4).style.colour, 0x00FF00);
  }
  CharacterStyle chosen = Answer(30, false);
  // In UTF-8 the letter Ä is C3 84. Its second byte lies between 80 and 9F, the range of control
  // characters such as U+0085, so a test on single bytes would refuse this valid name; whole
  // characters have to be judged.
  chosen.face = "ＭＳ 明朝 Ä";
  toolkit.fontAnswers.push_back({DialogOutcome::kChosen, chosen});
  CharacterOnScreen(4).events().DblClick();
  EXPECT_EQ(Character(4).style.face, "ＭＳ 明朝 Ä");
}

TEST_F(DialogTest, ColourDialogOpensOnTheSquaresColourWithBlackCustomColours) {
  WatchTimer();
  // Set on the window itself, which is where the dialog's opening colour is read from.
  SquareOnScreen().SetBackColour(0x336699);
  toolkit.colourAnswers.push_back({DialogOutcome::kChosen, 0x0000FF});
  SquareOnScreen().events().DblClick();
  ASSERT_EQ(toolkit.colourRequests.size(), 1u);
  EXPECT_EQ(toolkit.colourRequests[0].first, 0x336699);
  // Sixteen custom colours are passed, each 0, which is black.
  EXPECT_EQ(toolkit.colourRequests[0].second, std::vector<Colour>(16, 0));
  EXPECT_EQ(SquareOnScreen().BackColour(), 0x0000FF);
  EXPECT_FALSE(timerRanDuringDialog);
  EXPECT_TRUE(TickTimer().Enabled());
}

TEST_F(DialogTest, ColourDialogOpensOnTheShownColourOfAValueBeyondTwentyFourBits) {
  // The dialog gets the low three bytes, 0x00FFFF, while the window keeps the full value after the
  // cancel.
  SquareOnScreen().SetBackColour(0x0100FFFF);
  toolkit.colourAnswers.push_back({DialogOutcome::kCancelled, 0});
  SquareOnScreen().events().DblClick();
  ASSERT_EQ(toolkit.colourRequests.size(), 1u);
  EXPECT_EQ(toolkit.colourRequests[0].first, 0x00FFFF);
  EXPECT_EQ(SquareOnScreen().BackColour(), 0x0100FFFF);
}

// A cancelled or failed dialog leaves the square's colour, whatever colour the answer carries.
TEST_F(DialogTest, ColourDialogOutcomes) {
  using Outcome = DialogOutcome;
  // The rows build on one another: the second sets the square to 0, and the cancelled and failed
  // rows after it expect that 0 to remain, not the colour in their answers. Reordering them
  // changes the expected values.
  struct Case {
    DialogAnswer<Colour> answer;
    Colour squareAfter;
  } cases[] = {
      {{Outcome::kChosen, 8421504}, 8421504},  // the same colour again
      {{Outcome::kChosen, 0}, 0},
      {{Outcome::kCancelled, 0x00FF00}, 0},
      {{Outcome::kFailed, 0x0000FF}, 0},
  };
  for (const Case& c : cases) {
    toolkit.colourAnswers.push_back(c.answer);
    // Raised on each turn so that every outcome has to bring character 7 back to the top.
    toolkit.Raise(&SquareOnScreen());
    SquareOnScreen().events().DblClick();
    EXPECT_EQ(SquareOnScreen().BackColour(), c.squareAfter);
    EXPECT_TRUE(TickTimer().Enabled());
    EXPECT_EQ(toolkit.zOrder.back(), &CharacterOnScreen(7));
  }
  // The square's dialog must not spill over to the characters: each window still shows the colour
  // in its own style.
  for (int i = 0; i < kCharacterCount; ++i) {
    EXPECT_EQ(CharacterOnScreen(i).BackColour(), Character(i).style.colour) << i;
  }
}

}  // namespace
}  // namespace quorvel::testing
