// SPDX-License-Identifier: MIT
// The display going away under the clock: every window saves what the clock last knew of it,
// in one write, without an event run or a window unloaded, and the starter hears of it in one
// line; before, during or after the start-up and in the middle of another exit alike.
#include <gtest/gtest.h>

#include "clock/exit.h"
#include "clock/settings_file.h"
#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

constexpr char kBeside[] = "C:\\Program Files\\Quorvel\\Quorvel.ini";

class DisplayGoneTest : public ClockTest {
 protected:
  headless::HeadlessWindow& Main() {
    return static_cast<headless::HeadlessWindow&>(clock->hostWindow());
  }
  void DisplayGoes() { Main().events().CloseRequested(UnloadReason::kDisplayGone); }
  std::size_t StoredKeys() { return toolkit.StoredSettings().size(); }
};

TEST_F(DisplayGoneTest, EveryWindowSavesWhereItLastStoodWithoutAnEventOrAnUnload) {
  Start();
  CharacterOnScreen(3).moveByX = 600;
  CharacterOnScreen(3).events().MouseDown(kLeftButton, kShiftMask, 0, 0);
  const float movedLeft = CharacterOnScreen(3).Left();
  toolkit.colourAnswers.push_back({DialogOutcome::kChosen, 0x123456});
  SquareOnScreen().events().DblClick();
  toolkit.journal.clear();
  const int eventPointsBefore = toolkit.doEventsCalls;

  EXPECT_THROW(DisplayGoes(), headless::ProgramEnded);

  EXPECT_EQ(toolkit.doEventsCalls, eventPointsBefore);
  for (const headless::HeadlessWindow* window : toolkit.windows) EXPECT_FALSE(window->unloaded());
  EXPECT_EQ(toolkit.heldWrites, std::vector<std::size_t>{84});
  ASSERT_EQ(toolkit.journal.size(), 85u);
  EXPECT_EQ(toolkit.journal.front().substr(0, 3), "XB=");
  EXPECT_EQ(toolkit.journal.back(), "drag=0") << "the drag setting goes back after the save";
  EXPECT_EQ(StoredKeys(), 84u);
  EXPECT_EQ(toolkit.StoredSettings()["X3"], std::to_string(static_cast<int>(movedLeft)));
  EXPECT_EQ(toolkit.StoredSettings()["ColorB"], std::to_string(0x123456));
  EXPECT_EQ(toolkit.starterLines,
            std::vector<std::string>{"Quorvel: the display went away; the settings were saved to " +
                                     std::string(kBeside)});
}

TEST_F(DisplayGoneTest, ASaveThatFailsIsToldInTheSameLine) {
  toolkit.unwritable.insert(kBeside);
  Start();
  EXPECT_THROW(DisplayGoes(), headless::ProgramEnded);
  EXPECT_TRUE(toolkit.messages.empty()) << "nobody could answer a message box";
  EXPECT_EQ(toolkit.starterLines, std::vector<std::string>{DisplayGoneLine(kBeside, false)});
  EXPECT_EQ(
      DisplayGoneLine(kBeside, false),
      "Quorvel: the display went away; the settings could not be saved to " + std::string(kBeside));
}

// At the first event point of the start-up the windows hold what the file gave them.
TEST_F(DisplayGoneTest, GoingWhileTheClockStartsSavesWhatItLoaded) {
  toolkit.SetStored("X5", "4320");
  toolkit.SetStored("Y5", "1230");
  toolkit.SetStored("Color2", "255");
  toolkit.onDoEvents = [&] {
    toolkit.onDoEvents = nullptr;
    DisplayGoes();
  };
  EXPECT_THROW(Start(), headless::ProgramEnded);
  EXPECT_EQ(toolkit.heldWrites, std::vector<std::size_t>{84});
  EXPECT_EQ(toolkit.StoredSettings()["X5"], "4320");
  EXPECT_EQ(toolkit.StoredSettings()["Y5"], "1230");
  EXPECT_EQ(toolkit.StoredSettings()["Color2"], "255");
  EXPECT_EQ(toolkit.starterLines.size(), 1u);
}

// An exit already under way (a signal, the menu) meets the loss at one of its event points:
// what it saved and what is left reach the file together.
TEST_F(DisplayGoneTest, GoingDuringAnotherExitStillSavesEverythingOnce) {
  Start();
  toolkit.profileWrites.clear();
  int eventPoints = 0;
  toolkit.onDoEvents = [&] {
    if (eventPoints++ == kCharacterCount + 3) DisplayGoes();
  };
  EXPECT_THROW(ExitClock(*clock), headless::ProgramEnded);
  EXPECT_GT(eventPoints, kCharacterCount + 3);
  EXPECT_EQ(toolkit.profileWrites.size(), 84u);
  EXPECT_EQ(toolkit.heldWrites, std::vector<std::size_t>{84});
  EXPECT_EQ(StoredKeys(), 84u);
  EXPECT_EQ(toolkit.starterLines.size(), 1u);
}

}  // namespace
}  // namespace quorvel::testing
