// SPDX-License-Identifier: MIT
// The context menu's commands: show and hide, reset, the about window and the exit that saves.
#include <algorithm>

#include "clock/about_window.h"
#include "clock/exit.h"
#include "clock/reset.h"
#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

// Scripts the toolkit and watches the clock react: a test queues a menu choice or dialog answer,
// sends a mouse or close event to a window, then checks the clock's state, the toolkit's windows
// and the profile writes it recorded. Choices, answers and callbacks have to be set before the
// event, because the menu, the dialog or the whole exit runs inside that call. An exit leaves by
// throwing ProgramEnded, so tests that reach it expect the throw and read what was saved
// afterwards. Snapshot turns a clock's state into text, so that two clocks, or one clock at two
// moments, can be compared.
class MenuCommandsTest : public ClockTest {
 protected:
  // The entry is an index into the flat menu list, the same number the toolkit would report for a
  // click on that item.
  void Choose(int entry, int onCharacter = 0) {
    toolkit.menuChoices.push_back(entry);
    CharacterOnScreen(onCharacter).events().MouseDown(kRightButton, 0, 0, 0);
  }
  void ChooseDisplay(int index) { Choose(kFirstCharacterItem + index); }
  bool Ticked(int index) { return clock->menu().CharacterChecked(index); }
  // Runs the exit; the program ends by leaving with ProgramEnded.
  void Exit(int fromCharacter = 0) {
    EXPECT_THROW(Choose(kExitItem, fromCharacter), headless::ProgramEnded);
  }
  // Cuts each recorded "key=value" at its first equals sign, so "XB=14300" gives "XB". Order and
  // repeats are kept, which lets a test check both.
  std::vector<std::string> WrittenKeys() {
    std::vector<std::string> keys;
    for (const std::string& write : toolkit.profileWrites)
      keys.push_back(write.substr(0, write.find('=')));
    return keys;
  }
  std::string Stored(const std::string& key) { return toolkit.StoredSettings()[key]; }
};

TEST_F(MenuCommandsTest, MenuOpensFromThePressedWindowWithTheClockPaused) {
  Start();
  bool ranDuringMenu = true;
  // Sampled while the menu is open, since the timer is running again by the time MouseDown returns
  // and the pause could no longer be seen.
  toolkit.whileDialog = [&] { ranDuringMenu = TickTimer().Enabled(); };
  // Shift is held to show that a right press still opens the menu and starts no move; systemMoves
  // stays empty below.
  SquareOnScreen().events().MouseDown(kRightButton, kShiftMask, 0, 0);
  EXPECT_EQ(toolkit.menuOwners, std::vector<const headless::HeadlessWindow*>{&SquareOnScreen()});
  EXPECT_FALSE(ranDuringMenu);
  EXPECT_TRUE(TickTimer().Enabled());
  EXPECT_TRUE(toolkit.systemMoves.empty());
  EXPECT_EQ(toolkit.zOrder.back(), &CharacterOnScreen(7));
}

// What the user sees: the submenu "表示項目" holds one ticked item per character, named for
// its place in the time, then the square; choosing an item acts on the window it names.
TEST_F(MenuCommandsTest, EachShowItemIsNamedForTheWindowItActsOn) {
  // The square starts hidden, so choosing its item has to tick it, the opposite direction from the
  // characters, which start ticked.
  toolkit.SetStored("DisplayB", "FALSE");
  Start();
  const char* const names[kCharacterCount] = {"時（十の位）", "時（一の位）", "時間区切り１",
                                              "分（十の位）", "分（一の位）", "時間区切り２",
                                              "秒（十の位）", "秒（一の位）"};
  // The nullopt answer chooses nothing: the menu is recorded as the user would see it and closes
  // without changing any state.
  auto shownMenu = [&] {
    toolkit.menuChoices.push_back(std::nullopt);
    CharacterOnScreen(0).events().MouseDown(kRightButton, 0, 0, 0);
    return toolkit.menusShown.back();
  };
  // Gives the index of the first entry with the caption, or -1 when there is none. The index can
  // be passed straight to Choose.
  auto find = [](const std::vector<MenuEntry>& menu, const std::string& caption) {
    for (std::size_t i = 0; i < menu.size(); ++i)
      if (menu[i].caption == caption) return static_cast<int>(i);
    return -1;
  };
  const std::vector<MenuEntry> menu = shownMenu();
  const int submenu = find(menu, "表示項目");
  ASSERT_GE(submenu, 0);
  EXPECT_EQ(menu[submenu].level, 1);
  // Each character is hidden and shown again before the next one is tried, so seven others are
  // always ticked and the refusal to hide the last one never gets in the way.
  for (int i = 0; i < kCharacterCount; ++i) {
    SCOPED_TRACE(names[i]);
    const int item = find(menu, names[i]);
    // This also rules out a caption that was not found: submenu is at least 0 here, and find would
    // have given -1.
    ASSERT_GT(item, submenu);
    EXPECT_EQ(menu[item].level, 2);
    EXPECT_TRUE(menu[item].checked);
    Choose(item);
    EXPECT_FALSE(Character(i).shown);
    EXPECT_FALSE(shownMenu()[item].checked);
    Choose(item);
    EXPECT_TRUE(Character(i).shown);
  }
  const int square = find(menu, "背景");
  ASSERT_GT(square, find(menu, names[7]));
  EXPECT_EQ(menu[square].level, 2);
  EXPECT_FALSE(menu[square].checked);
  Choose(square);
  EXPECT_TRUE(clock->state().backgroundShown);
  EXPECT_TRUE(shownMenu()[square].checked);
  for (const char* command : {"全て初期状態に戻す", "バージョン情報", "終了"}) {
    ASSERT_GE(find(menu, command), 0) << command;
    EXPECT_EQ(menu[find(menu, command)].level, 1) << command;
  }
  EXPECT_LT(find(menu, "全て初期状態に戻す"), submenu);
  EXPECT_LT(find(menu, "バージョン情報"), find(menu, "終了"));
}

TEST_F(MenuCommandsTest, HidingTakesEffectAtTheNextTick) {
  Start();
  Tick();
  // The choice changes the tick and the character's shown flag at once; the window itself follows
  // only when the next tick applies the flag.
  ChooseDisplay(4);
  EXPECT_FALSE(Ticked(4));
  EXPECT_FALSE(Character(4).shown);
  EXPECT_TRUE(CharacterOnScreen(4).Visible()) << "not before the next tick";
  Tick();
  EXPECT_FALSE(CharacterOnScreen(4).Visible());
  ChooseDisplay(4);
  EXPECT_TRUE(Character(4).shown);
  Tick();
  EXPECT_TRUE(CharacterOnScreen(4).Visible());
}

TEST_F(MenuCommandsTest, TheLastTickedCharacterCannotBeHidden) {
  // Characters 2 to 7 start hidden, which leaves 0 and 1 ticked: hiding 1 is allowed, and 0 is
  // then the last.
  for (int i = 2; i < kCharacterCount; ++i)
    toolkit.SetStored("Display" + std::to_string(i), "FALSE");
  Start();
  ChooseDisplay(1);  // two ticked: either may go
  EXPECT_FALSE(Ticked(1));
  EXPECT_TRUE(toolkit.messages.empty());
  ChooseDisplay(0);  // the last one
  EXPECT_TRUE(Ticked(0));
  EXPECT_TRUE(Character(0).shown);
  // Comparing the whole list proves that the refusal was reported once and that hiding character 1
  // before it brought no message.
  EXPECT_EQ(toolkit.messages, std::vector<std::string>{"全てを非表示にすることはできません"});
  // The square does not count: it switches off and on freely.
  Choose(kSquareItem);
  EXPECT_FALSE(clock->state().backgroundShown);
  EXPECT_FALSE(SquareOnScreen().Visible()) << "the square changes at once";
  Choose(kSquareItem);
  EXPECT_TRUE(SquareOnScreen().Visible());
  EXPECT_TRUE(clock->menu().SquareChecked());
}

TEST_F(MenuCommandsTest, AllStoredHiddenAreAllShownAsTheResetShowsThem) {
  // With all eight stored as FALSE the clock would have nothing to show, so the start turns every
  // character on.
  for (int i = 0; i < kCharacterCount; ++i)
    toolkit.SetStored("Display" + std::to_string(i), "FALSE");
  toolkit.SetStored("DisplayB", "FALSE");
  // A stored colour that must survive, to show that the start changes the display flags and does
  // not fall back to defaults for everything.
  toolkit.SetStored("Color3", "65280");
  Start();
  Tick();
  for (int i = 0; i < kCharacterCount; ++i) {
    EXPECT_TRUE(Character(i).shown) << i;
    EXPECT_TRUE(Ticked(i)) << i;
    EXPECT_TRUE(CharacterOnScreen(i).Visible()) << i;
  }
  // Only what hid them is mended.
  EXPECT_EQ(Character(3).style.colour, 65280);
  EXPECT_FALSE(clock->state().backgroundShown);
  EXPECT_FALSE(SquareOnScreen().Visible());
  // And the menu keeps it so.
  for (int i = 0; i < kCharacterCount - 1; ++i) ChooseDisplay(i);
  // The loop has hidden 0 to 6 one after another, so 7 is the last one ticked and this choice is
  // refused.
  ChooseDisplay(7);
  EXPECT_TRUE(Ticked(7));
  EXPECT_EQ(toolkit.messages, std::vector<std::string>{"全てを非表示にすることはできません"});
}

TEST_F(MenuCommandsTest, OneStoredShownKeepsTheOthersHidden) {
  // One TRUE among the eight is enough: the rule that shows all characters must not apply, and the
  // other seven stay hidden.
  for (int i = 0; i < kCharacterCount; ++i)
    toolkit.SetStored("Display" + std::to_string(i), i == 5 ? "TRUE" : "FALSE");
  Start();
  Tick();
  for (int i = 0; i < kCharacterCount; ++i) EXPECT_EQ(CharacterOnScreen(i).Visible(), i == 5) << i;
}

// Everything a start without a settings file gives, to compare a reset against.
struct Snapshot {
  // One line for each character in order, then one for the square, nine in all.
  std::vector<std::string> lines;
  bool operator==(const Snapshot& o) const { return lines == o.lines; }
};
// Reads the windows and the menu ticks as well as the clock's own state, so a window or a tick
// that disagrees with its character makes two snapshots differ.
Snapshot Take(Clock& p) {
  Snapshot s;
  for (int i = 0; i < kCharacterCount; ++i) {
    const Character& c = p.character(i);
    const Window& w = p.characterWindow(i);
    // Flags become 0 or 1 and some values run together without a space: bold, italic, strikeout
    // and underline all set read "1111". A character without a position is written as -1. The text
    // is meant for comparing, not for parsing back.
    s.lines.push_back(std::to_string(w.Left()) + " " + std::to_string(w.Top()) + " " +
                      c.style.face + " " + std::to_string(c.style.size) +
                      std::to_string(c.style.bold) + std::to_string(c.style.italic) +
                      std::to_string(c.style.strikeout) + std::to_string(c.style.underline) + " " +
                      std::to_string(c.style.colour) + std::to_string(c.shown) +
                      std::to_string(c.position.value_or(-1)) +
                      std::to_string(p.menu().CharacterChecked(i)) + std::to_string(w.Visible()) +
                      std::to_string(w.BackColour()));
  }
  Window& b = p.square();
  s.lines.push_back(std::to_string(b.Left()) + " " + std::to_string(b.Top()) + " " +
                    std::to_string(b.BackColour()) + std::to_string(b.Visible()) +
                    std::to_string(p.state().backgroundShown) +
                    std::to_string(p.menu().SquareChecked()));
  return s;
}
// GoogleTest finds this operator by argument-dependent lookup and prints the lines when a
// comparison fails, instead of the object's raw bytes.
std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
  for (const auto& line : s.lines) out << line << "\n";
  return out;
}

TEST_F(MenuCommandsTest, ResetGivesTheStateOfAStartWithoutSettings) {
  // Places, display flags and a colour that differ from the defaults, so that the reset has stored
  // settings to undo as well as the changes made by hand below.
  toolkit.SetStored("X2", "100");
  toolkit.SetStored("Y2", "200");
  toolkit.SetStored("Display5", "FALSE");
  toolkit.SetStored("DisplayB", "FALSE");
  toolkit.SetStored("ColorB", "255");
  Start();
  Tick();
  // Queued before the double-click, because the font dialog opens and takes its answer inside that
  // event.
  toolkit.fontAnswers.push_back(
      {DialogOutcome::kChosen, CharacterStyle{"Arial", 30, true, true, true, true, 0x00FF00}});
  CharacterOnScreen(1).events().DblClick();
  CharacterOnScreen(7).moveByX = 900;
  CharacterOnScreen(7).events().MouseDown(kLeftButton, kShiftMask, 0, 0);

  // The first reset is answered with No, and the snapshot taken just before it must still match
  // afterwards.
  toolkit.messageAnswers.push_back(MessageAnswer::kNo);
  const Snapshot changed = Take(*clock);
  Choose(kResetItem);
  EXPECT_EQ(Take(*clock), changed) << "No changes nothing";
  EXPECT_EQ(toolkit.messages.back(), "初期状態に戻して良いですか？");

  toolkit.messageAnswers.push_back(MessageAnswer::kYes);
  toolkit.profileWrites.clear();
  // Regions set before the reset are skipped by this count; otherwise the shaping done at the
  // start would already satisfy the search for character 1.
  const std::size_t shapedBefore = toolkit.regionsSetOn.size();
  Choose(kResetItem);
  EXPECT_TRUE(toolkit.profileWrites.empty()) << "nothing is written until the exit";
  EXPECT_TRUE(TickTimer().Enabled());
  // Character 1 is drawn again at once, in its default font (a glyph scanned at the start).
  const std::vector<const headless::HeadlessWindow*> shaped(
      toolkit.regionsSetOn.begin() + static_cast<std::ptrdiff_t>(shapedBefore),
      toolkit.regionsSetOn.end());
  EXPECT_NE(std::find(shaped.begin(), shaped.end(), &CharacterOnScreen(1)), shaped.end());
  EXPECT_EQ(Character(1).style.face, "Times New Roman");

  // A second clock on a toolkit without settings supplies the expected state, so no default place,
  // font or colour has to be repeated here.
  headless::HeadlessToolkit fresh;
  Clock pristine(fresh);
  pristine.Start();
  EXPECT_EQ(Take(*clock), Take(pristine));
}

TEST_F(MenuCommandsTest, ExitWritesAllEightyFourKeysInOrderThenPutsTheDragSettingBack) {
  toolkit.SetStored("Display3", "FALSE");
  toolkit.SetStored("DisplayB", "FALSE");
  // Set before the start, so that the clock finds 0 as the user's setting and has to put that
  // value back: "drag=0" at the end of the journal.
  toolkit.dragFullWindows = 0;
  Start();
  Tick();
  // The square goes 30 to the left of its default 14300, which is why XB is expected as 14270.
  SquareOnScreen().moveByX = -30;
  SquareOnScreen().events().MouseDown(kLeftButton, kAltMask, 0, 0);
  // Both records are emptied so that they hold the exit's own writes and nothing from the start,
  // the tick or the move.
  toolkit.profileWrites.clear();
  toolkit.journal.clear();
  Exit();

  // The square's four keys come first, then ten for each character: 4 + 8 x 10 = 84.
  std::vector<std::string> expected = {"XB", "YB", "ColorB", "DisplayB"};
  for (int i = 0; i < kCharacterCount; ++i) {
    for (const char* base : {"X", "Y", "Name", "Size", "Bold", "Italic", "Strikethrough",
                             "Underline", "Color", "Display"}) {
      expected.push_back(base + std::to_string(i));
    }
  }
  EXPECT_EQ(WrittenKeys(), expected);
  // The 84 keys and the one entry for the drag setting.
  EXPECT_EQ(toolkit.journal.size(), 85u);
  EXPECT_EQ(toolkit.journal.back(), "drag=0") << "after every window has been saved";
  EXPECT_EQ(Stored("Display3"), "FALSE");
  EXPECT_EQ(Stored("Display2"), "TRUE");
  EXPECT_EQ(Stored("DisplayB"), "FALSE");
  EXPECT_EQ(Stored("XB"), "14270");  // the hidden square's real place
  EXPECT_EQ(Stored("YB"), "105");
  EXPECT_EQ(Stored("ColorB"), "8421504");
  EXPECT_EQ(Stored("X0"), "14225");
  EXPECT_EQ(Stored("Y0"), "-75");
  EXPECT_EQ(Stored("Bold0"), "TRUE");
  EXPECT_EQ(Stored("Size7"), "28");
  for (int i = 0; i < kCharacterCount; ++i) EXPECT_TRUE(CharacterOnScreen(i).unloaded());
  EXPECT_FALSE(TickTimer().Enabled());
}

// A kill part way through the exit must find the old file, not the square and a few
// characters saved over it.
TEST_F(MenuCommandsTest, ExitsWritesReachTheFileTogetherBeforeTheDragSettingGoesBack) {
  Start();
  CharacterOnScreen(3).moveByX = 600;
  CharacterOnScreen(3).events().MouseDown(kLeftButton, kShiftMask, 0, 0);
  // Read before the exit unloads the window, and cut to a whole number as the saved value is.
  const std::string movedX3 = std::to_string(static_cast<int>(CharacterOnScreen(3).Left()));
  const auto before = toolkit.files;
  int eventPointsWithTheFileChanged = 0;
  // Adds one at each event point where the files differ from the copy taken before the exit. The
  // count must stay 0, since the process could be ended at any of these points.
  toolkit.onDoEvents = [&] { eventPointsWithTheFileChanged += toolkit.files != before; };
  toolkit.journal.clear();
  Exit();

  EXPECT_EQ(eventPointsWithTheFileChanged, 0);
  // A single batch of 84, so no part of the settings reached the file on its own.
  EXPECT_EQ(toolkit.heldWrites, std::vector<std::size_t>{84});
  // An assertion and not an expectation, because front and back on an empty journal would be
  // undefined.
  ASSERT_EQ(toolkit.journal.size(), 85u);
  EXPECT_EQ(toolkit.journal.front(), "XB=14300");
  EXPECT_EQ(toolkit.journal.back(), "drag=0");
  EXPECT_EQ(Stored("X3"), movedX3);
}

// A signal handled at an event point of the menu's exit, while the windows save, asks for the
// exit again: the file still gets every key, in one write.
TEST_F(MenuCommandsTest, AnExitAskedForWhileTheExitSavesStillSavesEverything) {
  Start();
  auto& main = static_cast<headless::HeadlessWindow&>(clock->host().window());
  int asked = 0;
  toolkit.onDoEvents = [&] {
    // The counter is compared before it goes up, so with eight characters the request comes at the
    // eleventh event point, and only there.
    if (asked++ == kCharacterCount + 2) main.events().CloseRequested(UnloadReason::kSessionEnd);
  };
  toolkit.profileWrites.clear();
  toolkit.journal.clear();
  Exit();

  // More than ten event points means that the second request was really made; with fewer, the
  // checks below would prove nothing.
  EXPECT_GT(asked, kCharacterCount + 2);
  // 84 and not 168: the second request neither cuts the save short nor repeats it.
  EXPECT_EQ(toolkit.profileWrites.size(), 84u);
  EXPECT_EQ(toolkit.heldWrites, std::vector<std::size_t>{84});
  EXPECT_EQ(toolkit.journal.back(), "drag=0");
}

TEST_F(MenuCommandsTest, WhatTheExitSavedTheNextStartRestores) {
  Start();
  toolkit.fontAnswers.push_back(
      {DialogOutcome::kChosen, CharacterStyle{"Arial", 10, false, true, true, false, 0x00AA00}});
  CharacterOnScreen(2).events().DblClick();
  CharacterOnScreen(0).moveByX = 333.5f;
  CharacterOnScreen(0).moveByY = -12;
  CharacterOnScreen(0).events().MouseDown(kLeftButton, 0, 0, 0);
  ChooseDisplay(6);
  Choose(kSquareItem);
  toolkit.colourAnswers.push_back({DialogOutcome::kChosen, 0x112233});
  SquareOnScreen().events().DblClick();
  // Hiding character 6 reaches its window only at a tick, so this one has to come before the
  // snapshot.
  Tick();
  const Snapshot before = Take(*clock);
  Exit();

  headless::HeadlessToolkit next;
  // The files are all that passes from one toolkit to the other; whatever the second clock
  // restores must have come from them.
  next.files = toolkit.files;
  Clock again(next);
  again.Start();
  // The restored clock gets a tick too, as the first one did before its snapshot, so both are
  // compared in the same phase.
  static_cast<headless::HeadlessTimer&>(again.tickTimer().wallClockTimer()).Fire();
  EXPECT_EQ(Take(again), before);
}

TEST_F(MenuCommandsTest, ClosingAnyWindowFromOutsideSavesLikeTheExit) {
  Start();
  toolkit.profileWrites.clear();
  EXPECT_THROW(CharacterOnScreen(5).events().CloseRequested(UnloadReason::kSystemClose),
               headless::ProgramEnded);
  EXPECT_EQ(toolkit.profileWrites.size(), 84u);
  toolkit.profileWrites.clear();

  // The first clock has already run its exit, so the session end is tried on a second clock with
  // its own toolkit.
  headless::HeadlessToolkit session;
  Clock sessionClock(session);
  sessionClock.Start();
  auto& main = static_cast<headless::HeadlessWindow&>(sessionClock.host().window());
  EXPECT_THROW(main.events().CloseRequested(UnloadReason::kSessionEnd), headless::ProgramEnded);
  EXPECT_EQ(session.profileWrites.size(), 84u);
}

// Closed from outside, the clock is not paused by a menu: the exit itself must stop the ticks
// before its first event point, or a tick would redraw windows it is hiding and saving.
enum class ClosedFromOutside { kCharactersCloseCommand, kSquareAtSessionEnd, kHostAtSessionEnd };

// Runs the same test once for each kind of window that can be closed from outside: a character,
// the square and the host.
class OutsideCloseTest : public MenuCommandsTest,
                         public ::testing::WithParamInterface<ClosedFromOutside> {};

TEST_P(OutsideCloseTest, StopsTheTicksBeforeTheExitsFirstEventPoint) {
  Start();
  ASSERT_TRUE(TickTimer().Enabled());
  int eventPoints = 0, ticking = 0;
  // Counts the event points and, separately, those at which the timer was still enabled.
  toolkit.onDoEvents = [&] {
    ++eventPoints;
    ticking += TickTimer().Enabled() ? 1 : 0;
  };
  auto close = [&] {
    switch (GetParam()) {
      case ClosedFromOutside::kCharactersCloseCommand:
        return CharacterOnScreen(4).events().CloseRequested(UnloadReason::kSystemClose);
      case ClosedFromOutside::kSquareAtSessionEnd:
        return SquareOnScreen().events().CloseRequested(UnloadReason::kSessionEnd);
      case ClosedFromOutside::kHostAtSessionEnd:
        return static_cast<headless::HeadlessWindow&>(clock->hostWindow())
            .events()
            .CloseRequested(UnloadReason::kSessionEnd);
    }
  };
  EXPECT_THROW(close(), headless::ProgramEnded);
  // Without at least one event point the zero below would hold even if the timer had never been
  // stopped.
  EXPECT_GT(eventPoints, 0);
  EXPECT_EQ(ticking, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, OutsideCloseTest,
                         ::testing::Values(ClosedFromOutside::kCharactersCloseCommand,
                                           ClosedFromOutside::kSquareAtSessionEnd,
                                           ClosedFromOutside::kHostAtSessionEnd),
                         [](const ::testing::TestParamInfo<ClosedFromOutside>& info) {
                           // The returned text becomes the last part of the test's name, so it may
                           // hold only letters, digits and underscores and must differ for each
                           // value.
                           switch (info.param) {
                             case ClosedFromOutside::kCharactersCloseCommand:
                               return "CharactersCloseCommand";
                             case ClosedFromOutside::kSquareAtSessionEnd:
                               return "SquareAtSessionEnd";
                             case ClosedFromOutside::kHostAtSessionEnd: return "HostAtSessionEnd";
                           }
                           // Reached only by a value outside the enumeration; it gives every path
                           // through the function a result.
                           return "";
                         });

TEST_F(MenuCommandsTest, AnExitWithTheSquareShownHidesItFirstAndSavesItAsShown) {
  Start();
  ASSERT_TRUE(SquareOnScreen().Visible());
  bool squareHiddenAtFirstEventPoint = false;
  bool first = true;
  toolkit.onDoEvents = [&] {
    // Only the first event point counts. The flag is cleared after it, so a square hidden later
    // could not make the test pass.
    if (first) squareHiddenAtFirstEventPoint = !SquareOnScreen().Visible();
    first = false;
  };
  Exit();
  EXPECT_TRUE(squareHiddenAtFirstEventPoint);
  // Saved from the shown flag, not from the window's visibility, which the exit itself has just
  // switched off.
  EXPECT_EQ(Stored("DisplayB"), "TRUE");
  EXPECT_EQ(Stored("XB"), "14300");
  EXPECT_EQ(Stored("ColorB"), "8421504");
  EXPECT_TRUE(SquareOnScreen().unloaded());
}

// The exit lets events run while it hides and saves the windows: a press or a double-click
// queued meanwhile opens no menu and no dialog over them, and moves nothing it saves.
TEST_F(MenuCommandsTest, InputDuringTheExitIsNotHandled) {
  Start();
  // If one of the presses below were handled as a move, character 3 would shift by 900 and its
  // saved X3 would show it.
  CharacterOnScreen(3).moveByX = 900;
  toolkit.onDoEvents = [&] {
    CharacterOnScreen(3).events().MouseDown(kRightButton, 0, 0, 0);
    CharacterOnScreen(3).events().MouseDown(kLeftButton, 0, 0, 0);
    CharacterOnScreen(3).events().DblClick();
    SquareOnScreen().events().DblClick();
  };
  const float left = CharacterOnScreen(3).Left();
  // The exit is called directly, because choosing it from the menu would itself add an entry to
  // menusShown and spoil the check that no menu opened.
  EXPECT_THROW(ExitClock(*clock), headless::ProgramEnded);
  EXPECT_TRUE(toolkit.menusShown.empty());
  EXPECT_TRUE(toolkit.fontRequests.empty());
  EXPECT_TRUE(toolkit.colourRequests.empty());
  EXPECT_TRUE(toolkit.systemMoves.empty());
  EXPECT_EQ(Stored("X3"), std::to_string(static_cast<int>(left)));
}

TEST_F(MenuCommandsTest, ACharacterNotPlacedSavesNothing) {
  Start();
  // Emptying the optional position marks the character as not placed, and the exit then leaves out
  // all ten of its keys: 84 - 10 = 74.
  Character(5).position.reset();
  EXPECT_THROW(ExitClock(*clock), headless::ProgramEnded);
  EXPECT_EQ(toolkit.profileWrites.size(), 84u - 10u);
  for (const std::string& write : toolkit.profileWrites) {
    // A character's keys end in its index, as in "Color5", and the square's end in B, so the last
    // letter is enough to tell whose key was written.
    EXPECT_NE(write.substr(0, write.find('=')).back(), '5') << write;
  }
}

TEST_F(MenuCommandsTest, AboutWindowKeepsTheClockRunningAndClosesWithOk) {
  Start();
  std::string caption;
  std::vector<std::string> labels;
  bool allInside = true;
  bool ranWhileOpen = false;
  bool closedByOk = false;
  // Runs while the about window is open. What the test needs is copied out here and checked after
  // Choose returns.
  toolkit.whileModal = [&](headless::HeadlessWindow& about) {
    caption = about.options().caption;
    for (const DialogControl& control : about.controls()) {
      if (control.kind == DialogControl::kLabel) labels.push_back(control.text);
      // The rule's lines run past the edges on purpose; every other control starts inside the
      // window, and the button the user presses lies wholly inside it.
      if (control.kind == DialogControl::kLine) continue;
      allInside &= control.left >= 0 && control.top >= 0 && control.left < about.Width() &&
                   control.top < about.Height();
      if (control.kind == DialogControl::kButton) {
        allInside &= control.left + control.width <= about.Width() &&
                     control.top + control.height <= about.Height();
      }
    }
    ranWhileOpen = TickTimer().Enabled();
    // A failed assertion leaves only this callback, not the test; closedByOk then stays false and
    // the expectation further down fails as well.
    ASSERT_TRUE(about.PressButton("OK"));
    closedByOk = about.unloaded();
  };
  Choose(kAboutItem);
  EXPECT_EQ(caption, "バージョン情報");
  EXPECT_EQ(labels, (std::vector<std::string>{"Quorvel", "Version " QUORVEL_PROJECT_VERSION,
                                              "© 2026 Quorvel developers"}));
  EXPECT_TRUE(allInside);
  EXPECT_TRUE(ranWhileOpen);
  EXPECT_TRUE(closedByOk);
  EXPECT_TRUE(TickTimer().Enabled());
  // Once closed, the window must no longer be known to the clock as the open one.
  EXPECT_EQ(clock->OpenAboutWindow(), nullptr);

  bool closedByCloseButton = false;
  // The second round closes the window by its close command instead of the button, and it has to
  // be unloaded just the same.
  toolkit.whileModal = [&](headless::HeadlessWindow& about) {
    about.events().CloseRequested(UnloadReason::kSystemClose);
    closedByCloseButton = about.unloaded();
  };
  Choose(kAboutItem);
  EXPECT_TRUE(closedByCloseButton);
}

// The about window opened from a right click handled inside a tick's refresh (at an event point
// of a glyph's scan): the refresh beneath it must not stop the clock while it is open.
TEST_F(MenuCommandsTest, AboutWindowOpenedInsideATicksRefreshKeepsTheClockTicking) {
  // Three glyphs of one size with the single pixel in different places, so the region left on the
  // window tells which digit was drawn last.
  toolkit.glyphs["7"] = {2, 2, {"..", ".#"}};
  toolkit.glyphs["8"] = {2, 2, {"#.", ".."}};
  toolkit.glyphs["9"] = {2, 2, {"..", "#."}};
  Start();
  const std::size_t printsBefore = toolkit.picture->printed().size();
  bool opened = false;
  toolkit.onDoEvents = [&] {
    // Waits until something has been printed since the start, which puts the right click inside
    // the tick's refresh, and does it once so that the nested ticks open no second window.
    if (!opened && toolkit.picture->printed().size() > printsBefore) {
      opened = true;
      toolkit.menuChoices.push_back(kAboutItem);
      CharacterOnScreen(3).events().MouseDown(kRightButton, 0, 0, 0);
    }
  };
  std::vector<std::string> secondsShownWhileOpen;
  toolkit.whileModal = [&](headless::HeadlessWindow& about) {
    // These ticks run nested: inside the open about window, which was opened at an event point
    // inside the tick for second 57.
    for (int second : {58, 59}) {
      toolkit.now.second = second;
      Tick();
      secondsShownWhileOpen.push_back(Character(7).shownText);
    }
    ASSERT_TRUE(about.PressButton("OK"));
  };
  toolkit.now.second = 57;
  Tick();
  ASSERT_TRUE(opened);
  EXPECT_EQ(secondsShownWhileOpen, (std::vector<std::string>{"8", "9"}));
  // The refresh that was suspended beneath the window gave way: 7 does not come back.
  EXPECT_EQ(Character(7).shownText, "9");
  // The second rectangle is the pixel at column 0, row 1, the only "#" in the glyph for 9. The
  // glyph for 7 has its pixel at column 1, so a late redraw by the suspended refresh would show
  // here.
  EXPECT_EQ(toolkit.regions[CharacterOnScreen(7).region()], (Shape{{0, 0, 0, 1}, {0, 1, 1, 2}}));
  EXPECT_TRUE(TickTimer().Enabled());
  toolkit.onDoEvents = nullptr;
  // An ordinary tick afterwards must still update both places: 35 minutes gives "5" at character 4
  // and second 0 gives "0" at character 7.
  toolkit.now.second = 0;
  toolkit.now.minute = 35;
  Tick();
  EXPECT_EQ(Character(7).shownText, "0");
  EXPECT_EQ(Character(4).shownText, "5");
}

TEST_F(MenuCommandsTest, ExitWithTheAboutWindowOpenUnloadsItFirst) {
  Start();
  const headless::HeadlessWindow* about = nullptr;
  toolkit.whileModal = [&](headless::HeadlessWindow& window) {
    // Kept for the checks after the throw, so the toolkit has to hold the window object beyond its
    // unloading.
    about = &window;
    window.events().CloseRequested(UnloadReason::kSessionEnd);
  };
  // The exception starts in the close request inside the modal callback and passes out through the
  // about window and the menu to here.
  EXPECT_THROW(Choose(kAboutItem), headless::ProgramEnded);
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->unloaded());
  EXPECT_EQ(toolkit.profileWrites.size(), 84u);
}

}  // namespace
}  // namespace quorvel::testing
