// The context menu's commands: show and hide, reset, the about window and the exit that saves.
#include "clock/exit_program.h"
#include "clock/reset.h"
#include "forms/frm_version.h"
#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

// Drives the whole program through a fake toolkit: a test queues the user's answers, raises window
// events, and then reads what the toolkit recorded. Menu commands run inside the right press that
// opens the menu, so answers must be queued before the event. An exit surfaces as a thrown
// fake::ProgramEnded. Settings writes are recorded in profileWrites and, together with the drag
// setting, in the journal, which is how the tests check the order in which an exit saves.
class CommandsTest : public ClockTest {
 protected:
  // The entry is queued before the press, because the menu opens, is answered and runs its command
  // within MouseDown.
  void Choose(int entry, int onCharacter = 0) {
    toolkit.menuChoices.push_back(entry);
    CharacterWindow(onCharacter).events().MouseDown(kRightButton, 0, 0, 0);
  }
  void ChooseDisplay(int index) { Choose(kMenuDisplayFirst + index); }
  bool Ticked(int index) { return program->frmMenu().mdisplayChecked(index); }
  // Runs the exit; the program ends by leaving with ProgramEnded.
  void Exit(int fromCharacter = 0) {
    EXPECT_THROW(Choose(kMenuEnd, fromCharacter), fake::ProgramEnded);
  }
  // Writes are recorded as "key=value", so "XB=14300" yields "XB". The order of writing is kept,
  // and a key written twice would appear twice.
  std::vector<std::string> WrittenKeys() {
    std::vector<std::string> keys;
    for (const std::string& write : toolkit.profileWrites) keys.push_back(write.substr(0, write.find('=')));
    return keys;
  }
  // The lookup uses lower-case keys, so "XB" is sought as "xb".
  std::string Stored(const std::string& key) { return toolkit.StoredSettings()[fake::LowerCase(key)]; }
};

TEST_F(CommandsTest, MenuOpensFromThePressedWindowWithTheClockPaused) {
  Start();
  // Starts out true so that the check below also fails if the menu never opened and the hook never
  // ran.
  bool ranDuringMenu = true;
  toolkit.whileDialog = [&] { ranDuringMenu = Timer1().Enabled(); };
  // Shift is held on purpose: with the left button it starts a window move in other tests, but a
  // right press must open the menu and move nothing.
  BackgroundWindow().events().MouseDown(kRightButton, kShiftMask, 0, 0);
  EXPECT_EQ(toolkit.menuOwners, std::vector<const fake::FakeWindow*>{&BackgroundWindow()});
  EXPECT_FALSE(ranDuringMenu);
  EXPECT_TRUE(Timer1().Enabled());
  EXPECT_TRUE(toolkit.systemMoves.empty());
  // The last entry is the topmost window. Character 7 has to end up there even though the square
  // was the window pressed.
  EXPECT_EQ(toolkit.zOrder.back(), &CharacterWindow(7));
}

TEST_F(CommandsTest, MenuTreeHasItsCaptionsInOrder) {
  Start();
  const auto& entries = static_cast<fake::FakePopupMenu&>(program->frmMenu().mpop()).entries();
  std::vector<std::string> captions;
  // The level is put in front of the caption, so one list checks nesting as well as order: "1-" is
  // a separator in the top menu and "2-" one inside the display submenu.
  for (const MenuEntry& e : entries) captions.push_back(std::to_string(e.level) + e.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{
                          "1全て初期状態に戻す", "1-", "1表示項目", "2時（十の位）",
                          "2時（一の位）", "2時間区切り１", "2分（十の位）", "2分（一の位）",
                          "2時間区切り２", "2秒（十の位）", "2秒（一の位）", "2-", "2背景", "1-",
                          "1バージョン情報", "1-", "1終了"}));
}

TEST_F(CommandsTest, HidingTakesEffectAtTheNextTick) {
  Start();
  Tick();
  // The tick mark and nDisplay change inside the command, while the window itself follows only
  // when the timer next fires.
  ChooseDisplay(4);
  EXPECT_FALSE(Ticked(4));
  EXPECT_FALSE(Character(4).nDisplay);
  EXPECT_TRUE(CharacterWindow(4).Visible()) << "not before the next tick";
  Tick();
  EXPECT_FALSE(CharacterWindow(4).Visible());
  ChooseDisplay(4);
  EXPECT_TRUE(Character(4).nDisplay);
  Tick();
  EXPECT_TRUE(CharacterWindow(4).Visible());
}

TEST_F(CommandsTest, TheLastTickedCharacterCannotBeHidden) {
  // Starting at 2 leaves characters 0 and 1 ticked, the smallest set from which one may still be
  // hidden.
  for (int i = 2; i < kCharacterCount; ++i) toolkit.SetStored("Display" + std::to_string(i), "FALSE");
  Start();
  ChooseDisplay(1);  // two ticked: either may go
  EXPECT_FALSE(Ticked(1));
  EXPECT_TRUE(toolkit.messages.empty());
  ChooseDisplay(0);  // the last one
  EXPECT_TRUE(Ticked(0));
  EXPECT_TRUE(Character(0).nDisplay);
  EXPECT_EQ(toolkit.messages, std::vector<std::string>{"全てを非表示にすることはできません"});
  // The square does not count: it switches off and on freely.
  Choose(kMenuDisplayBackground);
  EXPECT_FALSE(program->state().ShowBackground);
  EXPECT_FALSE(BackgroundWindow().Visible()) << "the square changes at once";
  Choose(kMenuDisplayBackground);
  EXPECT_TRUE(BackgroundWindow().Visible());
  EXPECT_TRUE(program->frmMenu().mdisplaybChecked());
}

TEST_F(CommandsTest, AllStoredHiddenThenShowingOneNeedsNoCount) {
  for (int i = 0; i < kCharacterCount; ++i) toolkit.SetStored("Display" + std::to_string(i), "FALSE");
  Start();
  Tick();
  for (int i = 0; i < kCharacterCount; ++i) EXPECT_FALSE(CharacterWindow(i).Visible());
  // With all character windows hidden, the menu is opened from the square instead of through
  // ChooseDisplay, which presses on a character.
  toolkit.menuChoices.push_back(kMenuDisplayFirst + 6);
  BackgroundWindow().events().MouseDown(kRightButton, 0, 0, 0);
  EXPECT_TRUE(Ticked(6));
  Tick();
  EXPECT_TRUE(CharacterWindow(6).Visible());
  // The refusal to hide the last character must not get in the way of showing one when none is
  // ticked.
  EXPECT_TRUE(toolkit.messages.empty());
}

// Everything a start without a settings file gives, to compare a reset against.
struct Snapshot {
  // One line for each character, then one for the square. Keeping text makes the comparison a
  // plain vector compare and a mismatch readable.
  std::vector<std::string> lines;
  bool operator==(const Snapshot& o) const { return lines == o.lines; }
};
// Reads both the stored fields and the real windows and menu ticks, so a reset that updated the
// one without the other would show as a difference.
Snapshot Take(Program& p) {
  Snapshot s;
  for (int i = 0; i < kCharacterCount; ++i) {
    FrmHMS& c = p.CharWindows(i);
    s.lines.push_back(std::to_string(c.window().Left()) + " " + std::to_string(c.window().Top()) +
                      " " + c.nFontName + " " + std::to_string(c.nFontSize) +
                      std::to_string(c.nFontBold) + std::to_string(c.nFontItalic) +
                      std::to_string(c.nFontStrikethrough) + std::to_string(c.nFontUnderline) +
                      " " + std::to_string(c.nColor) + std::to_string(c.nDisplay) +
                      std::to_string(c.nIndex) + std::to_string(p.frmMenu().mdisplayChecked(i)) +
                      std::to_string(c.window().Visible()) + std::to_string(c.window().BackColor()));
  }
  Window& b = p.frmBG().window();
  s.lines.push_back(std::to_string(b.Left()) + " " + std::to_string(b.Top()) + " " +
                    std::to_string(b.BackColor()) + std::to_string(b.Visible()) +
                    std::to_string(p.state().ShowBackground) +
                    std::to_string(p.frmMenu().mdisplaybChecked()));
  return s;
}
// GoogleTest finds this through argument-dependent lookup and prints the lines when two snapshots
// differ.
std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
  for (const auto& line : s.lines) out << line << "\n";
  return out;
}

TEST_F(CommandsTest, ResetGivesTheStateOfAStartWithoutSettings) {
  // Settings and, further down, dialog and drag changes move the program away from its defaults,
  // so a reset that skipped one of these would leave a difference.
  toolkit.SetStored("X2", "100");
  toolkit.SetStored("Y2", "200");
  toolkit.SetStored("Display5", "FALSE");
  toolkit.SetStored("DisplayB", "FALSE");
  toolkit.SetStored("ColorB", "255");
  Start();
  Tick();
  toolkit.fontAnswers.push_back(FontDialogAnswer{"Arial", -40, 300, true, true, true, 0x00FF00});
  CharacterWindow(1).events().DblClick();
  CharacterWindow(7).moveByX = 900;
  CharacterWindow(7).events().MouseDown(kLeftButton, kShiftMask, 0, 0);

  // The refusal comes first: it has to leave the changed state exactly as it was for the second
  // reset to have something to undo.
  toolkit.messageAnswers.push_back(kAnswerNo);
  const Snapshot changed = Take(*program);
  Choose(kMenuReset);
  EXPECT_EQ(Take(*program), changed) << "No changes nothing";
  EXPECT_EQ(toolkit.messages.back(), "初期状態に戻して良いですか？");

  toolkit.messageAnswers.push_back(kAnswerYes);
  // Cleared just before the command so that the check below sees only what the reset itself
  // writes.
  toolkit.profileWrites.clear();
  Choose(kMenuReset);
  EXPECT_TRUE(toolkit.profileWrites.empty()) << "nothing is written until the exit";
  EXPECT_TRUE(Timer1().Enabled());
  // The last picture printed uses the default face, which shows that the reset drew the characters
  // again and did not just change their fields.
  EXPECT_EQ(toolkit.picture->printed().back().font.faceName, "Times New Roman");

  // A second program on a toolkit without stored settings supplies the expected state, so the
  // defaults need not be repeated here.
  fake::FakeToolkit fresh;
  Program pristine(fresh);
  pristine.Start();
  EXPECT_EQ(Take(*program), Take(pristine));
}

TEST_F(CommandsTest, ExitWritesAllEightyFourKeysInOrderThenPutsTheDragSettingBack) {
  toolkit.SetStored("Display3", "FALSE");
  toolkit.SetStored("DisplayB", "FALSE");
  // Set before Start, and expected back as "drag=0" in the exit's last journal entry.
  toolkit.dragFullWindows = 0;
  Start();
  Tick();
  // The square's left edge is 14300 by default, so this move leaves it at 14270, the XB expected
  // below. The event is raised directly on the window, so the square moves although it is hidden.
  BackgroundWindow().moveByX = -30;
  BackgroundWindow().events().MouseDown(kLeftButton, kAltMask, 0, 0);
  // Both records are emptied here so that the keys and the count of 85 cover the exit alone.
  toolkit.profileWrites.clear();
  toolkit.journal.clear();
  Exit();

  std::vector<std::string> expected = {"XB", "YB", "ColorB", "DisplayB"};
  for (int i = 0; i < kCharacterCount; ++i) {
    for (const char* base : {"X", "Y", "Name", "Size", "Bold", "Italic", "Strikethrough",
                             "Underline", "Color", "Display"}) {
      expected.push_back(base + std::to_string(i));
    }
  }
  EXPECT_EQ(WrittenKeys(), expected);
  // Four keys for the square and ten for each of eight characters make 84 writes; the drag setting
  // is the 85th entry.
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
  for (int i = 0; i < kCharacterCount; ++i) EXPECT_TRUE(CharacterWindow(i).unloaded());
  EXPECT_FALSE(Timer1().Enabled());
}

// A kill part way through the exit must find the old file, not the square and a few
// characters saved over it.
TEST_F(CommandsTest, ExitsWritesReachTheFileTogetherBeforeTheDragSettingGoesBack) {
  Start();
  CharacterWindow(3).moveByX = 600;
  CharacterWindow(3).events().MouseDown(kLeftButton, kShiftMask, 0, 0);
  // Taken after the move and before the exit. The cast keeps std::to_string from writing decimals,
  // which the stored text of a whole number does not have.
  const std::string movedX3 = std::to_string(static_cast<int>(CharacterWindow(3).Left()));
  // A copy, not a reference, since it must keep the contents from before the exit for the
  // comparison at each event point.
  const auto before = toolkit.files;
  int eventPointsWithTheFileChanged = 0;
  // The comparison adds 1 for each event point at which the files already differ, so 0 means that
  // no partly saved state could be seen from there.
  toolkit.onDoEvents = [&] { eventPointsWithTheFileChanged += toolkit.files != before; };
  toolkit.journal.clear();
  Exit();

  EXPECT_EQ(eventPointsWithTheFileChanged, 0);
  // A single element of 84 means one batch with all the keys; two batches would give two elements.
  EXPECT_EQ(toolkit.heldWrites, std::vector<std::size_t>{84});
  ASSERT_EQ(toolkit.journal.size(), 85u);
  EXPECT_EQ(toolkit.journal.front(), "XB=14300");
  EXPECT_EQ(toolkit.journal.back(), "drag=0");
  EXPECT_EQ(Stored("X3"), movedX3);
}

// A signal handled at an event point of the menu's exit, while the windows save, asks for the
// exit again: the file still gets every key, in one write.
TEST_F(CommandsTest, AnExitAskedForWhileTheExitSavesStillSavesEverything) {
  Start();
  auto& main = static_cast<fake::FakeWindow&>(program->frmMain().window());
  int asked = 0;
  toolkit.onDoEvents = [&] {
    // The counter is compared before it grows, so the request is made at the eleventh event point
    // (8 + 2 = 10 passed before it). The equality holds once, so event points reached inside the
    // nested exit do not ask again.
    if (asked++ == kCharacterCount + 2) main.events().CloseRequested(UnloadReason::kSessionEnd);
  };
  toolkit.profileWrites.clear();
  toolkit.journal.clear();
  Exit();

  // Proves that the eleventh event point was reached and the second request really made; without
  // this the test could pass with a plain exit.
  EXPECT_GT(asked, kCharacterCount + 2);
  EXPECT_EQ(toolkit.profileWrites.size(), 84u);
  EXPECT_EQ(toolkit.heldWrites, std::vector<std::size_t>{84});
  EXPECT_EQ(toolkit.journal.back(), "drag=0");
}

TEST_F(CommandsTest, WhatTheExitSavedTheNextStartRestores) {
  Start();
  toolkit.fontAnswers.push_back(FontDialogAnswer{"Arial", -14, 400, true, false, true, 0x00AA00});
  CharacterWindow(2).events().DblClick();
  CharacterWindow(0).moveByX = 333.5f;
  CharacterWindow(0).moveByY = -12;
  CharacterWindow(0).events().MouseDown(kLeftButton, 0, 0, 0);
  ChooseDisplay(6);
  Choose(kMenuDisplayBackground);
  toolkit.colourAnswers.push_back({ColourDialogAnswer::kChosen, 0x112233});
  BackgroundWindow().events().DblClick();
  // Hiding character 6 reaches its window only at a tick, so the snapshot has to wait for one.
  Tick();
  const Snapshot before = Take(*program);
  Exit();

  fake::FakeToolkit next;
  // Only the files pass to the second toolkit, so whatever matches afterwards must have come from
  // the saved settings.
  next.files = toolkit.files;
  Program again(next);
  again.Start();
  // Brings the second program to the same point as the first, whose snapshot was also taken after
  // a tick.
  static_cast<fake::FakeTimer&>(again.frmMain().Timer1()).Fire();
  EXPECT_EQ(Take(again), before);
}

TEST_F(CommandsTest, ClosingAnyWindowFromOutsideSavesLikeTheExit) {
  Start();
  toolkit.profileWrites.clear();
  EXPECT_THROW(CharacterWindow(5).events().CloseRequested(UnloadReason::kSystemClose),
               fake::ProgramEnded);
  EXPECT_EQ(toolkit.profileWrites.size(), 84u);
  toolkit.profileWrites.clear();

  // The first program has already ended, so the session's end is tried on a separate program with
  // its own toolkit.
  fake::FakeToolkit session;
  Program clock(session);
  clock.Start();
  auto& main = static_cast<fake::FakeWindow&>(clock.frmMain().window());
  EXPECT_THROW(main.events().CloseRequested(UnloadReason::kSessionEnd), fake::ProgramEnded);
  EXPECT_EQ(session.profileWrites.size(), 84u);
}

TEST_F(CommandsTest, AWindowThatIsNoneOfTheEightSavesNothing) {
  Start();
  FrmHMS stray(*program);
  // The stray window carries index 0, a number that also belongs to a real character. The index
  // alone must therefore not be enough to save it, or the first character's keys would be
  // overwritten.
  ASSERT_EQ(stray.nIndex, 0);
  stray.Unload();
  EXPECT_TRUE(toolkit.profileWrites.empty());
}

TEST_F(CommandsTest, AboutWindowKeepsTheClockRunningAndClosesWithOk) {
  Start();
  std::string caption;
  bool ranWhileOpen = false;
  bool closedByOk = false;
  toolkit.whileModal = [&](fake::FakeWindow& about) {
    caption = about.options().caption;
    ranWhileOpen = Timer1().Enabled();
    about.events().ButtonClick(1);
    // Read inside the callback, while the window is known to exist; once the modal call has ended,
    // OpenAboutWindow() is null.
    closedByOk = about.unloaded();
  };
  Choose(kMenuVersion);
  EXPECT_EQ(caption, "バージョン情報");
  EXPECT_TRUE(ranWhileOpen);
  EXPECT_TRUE(closedByOk);
  EXPECT_TRUE(Timer1().Enabled());
  EXPECT_EQ(program->OpenAboutWindow(), nullptr);
  EXPECT_EQ(toolkit.controlsAdded,
            (std::vector<std::string>{"OK", "", "Quorvel", "Version 1.0.0", "", "", "",
                                      "© 2026 Quorvel developers"}));

  bool closedByCloseButton = false;
  toolkit.whileModal = [&](fake::FakeWindow& about) {
    about.events().CloseRequested(UnloadReason::kSystemClose);
    closedByCloseButton = about.unloaded();
  };
  Choose(kMenuVersion);
  EXPECT_TRUE(closedByCloseButton);
}

TEST_F(CommandsTest, ExitWithTheAboutWindowOpenUnloadsItFirst) {
  Start();
  const fake::FakeWindow* about = nullptr;
  toolkit.whileModal = [&](fake::FakeWindow& window) {
    about = &window;
    // The request arrives while the about window is still open, so ProgramEnded has to travel out
    // through the modal call and the menu command to reach the check below.
    window.events().CloseRequested(UnloadReason::kSessionEnd);
  };
  EXPECT_THROW(Choose(kMenuVersion), fake::ProgramEnded);
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->unloaded());
  EXPECT_EQ(toolkit.profileWrites.size(), 84u);
}

}  // namespace
}  // namespace quorvel::testing
