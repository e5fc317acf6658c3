// SPDX-License-Identifier: MIT
// Where the settings live when the program is installed or its folder cannot be written, and a
// save that fails being told: in a message box after the menu's exit, on a line for the starter
// otherwise.
#include <gtest/gtest.h>

#include "clock/exit.h"
#include "clock/settings_file.h"
#include "clock/settings_location.h"
#include "core/settings_schema.h"
#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

// No test here sets the toolkit's program folder, so this path has to equal the one the headless
// toolkit's defaults lead to. Changing one without the other breaks the fixture, which marks this
// file unwritable by its full path.
constexpr char kBeside[] = "C:\\Program Files\\Quorvel\\Quorvel.ini";
constexpr char kUserFolder[] = "C:\\Users\\u\\AppData\\Roaming\\Quorvel";
// Must stay kUserFolder plus a separator and the settings file's name, because
// AskSettingsCandidates builds the path from the folder and is compared with this text.
constexpr char kUser[] = "C:\\Users\\u\\AppData\\Roaming\\Quorvel\\Quorvel.ini";
constexpr char kInstallMarker[] = "C:\\Program Files\\Quorvel\\Quorvel.installed";

// One row of the decision table. An empty userFolder stands for a system that offers no such
// folder, and the user's file path is then left empty too.
struct LocationCase {
  const char* name;
  bool installed;
  bool besideWritable;
  const char* userFolder;
  bool userExists;
  // In the order read, write, writeFolder. The last is empty when the save stays beside the
  // program, as no folder has to be made then.
  SettingsFiles expected;
};

// Reading and writing part ways in the first-run rows: the user's file does not exist yet, so
// values come from kBeside while the save goes to kUser. Once that file exists, both are kUser.
// The first row shows that an existing user's file is ignored while a portable copy can write
// beside itself, and the last that the choice falls back to kBeside, even unwritable, when there
// is no user folder.
TEST(ChooseSettingsFiles, BesideAPortableCopyWhenWritableElseTheUsersFolderReadOnceItExists) {
  const LocationCase cases[] = {
      {"portable", false, true, kUserFolder, true, {kBeside, kBeside, ""}},
      {"portable, no user folder", false, true, "", false, {kBeside, kBeside, ""}},
      {"unwritable, first run", false, false, kUserFolder, false, {kBeside, kUser, kUserFolder}},
      {"unwritable, later runs", false, false, kUserFolder, true, {kUser, kUser, kUserFolder}},
      {"installed, first run", true, false, kUserFolder, false, {kBeside, kUser, kUserFolder}},
      {"installed, later runs", true, false, kUserFolder, true, {kUser, kUser, kUserFolder}},
      {"nowhere else to go", false, false, "", false, {kBeside, kBeside, ""}},
  };
  for (const LocationCase& c : cases) {
    SettingsCandidates candidates;
    candidates.beside = kBeside;
    candidates.installed = c.installed;
    candidates.besideWritable = c.besideWritable;
    candidates.userFolder = c.userFolder;
    candidates.user = *c.userFolder ? kUser : "";
    candidates.userExists = c.userExists;
    const SettingsFiles files = ChooseSettingsFiles(candidates);
    EXPECT_EQ(files.read, c.expected.read) << c.name;
    EXPECT_EQ(files.write, c.expected.write) << c.name;
    EXPECT_EQ(files.writeFolder, c.expected.writeFolder) << c.name;
  }
}

// One toolkit is asked again after each change, so the answers must follow its present state and
// not a remembered first answer.
TEST(AskSettingsCandidates, AsksTheToolkitAboutBothPlaces) {
  headless::HeadlessToolkit toolkit;
  toolkit.userFolder = kUserFolder;
  EXPECT_TRUE(AskSettingsCandidates(toolkit).besideWritable);
  toolkit.unwritable.insert(kBeside);
  SettingsCandidates asked = AskSettingsCandidates(toolkit);
  EXPECT_EQ(asked.beside, kBeside);
  EXPECT_FALSE(asked.besideWritable);
  EXPECT_EQ(asked.userFolder, kUserFolder);
  EXPECT_EQ(asked.user, kUser);
  EXPECT_FALSE(asked.userExists);
  // Storing a key creates the file's entry, which is what turns userExists from false to true.
  toolkit.files[kUser]["Setting"]["X0"] = "1";
  EXPECT_TRUE(AskSettingsCandidates(toolkit).userExists);
}

TEST(AskSettingsCandidates, AProgramIsInstalledWhenItsInstallMarkerExists) {
  headless::HeadlessToolkit toolkit;
  toolkit.userFolder = kUserFolder;
  toolkit.installMarker = kInstallMarker;
  EXPECT_FALSE(AskSettingsCandidates(toolkit).installed) << "no mark, no install";
  // Indexing the map without assigning adds an empty file: the marker counts by existing, not by
  // its content.
  toolkit.files[kInstallMarker];
  const SettingsCandidates asked = AskSettingsCandidates(toolkit);
  EXPECT_TRUE(asked.installed);
  EXPECT_FALSE(asked.besideWritable) << "its folder is not asked about";
  EXPECT_EQ(asked.user, kUser) << "although that folder could be written";
  // The marker file is still in the toolkit's files; an empty marker path alone is enough to make
  // the program count as not installed.
  toolkit.installMarker.clear();
  EXPECT_FALSE(AskSettingsCandidates(toolkit).installed) << "a folder that cannot be installed";
}

// Starts from a program whose own file cannot be written, so the clock saves to kUser. The
// constructor sets this up before a test calls Start, which is when the clock settles on its
// files.
class SettingsPlaceTest : public ClockTest {
 protected:
  SettingsPlaceTest() {
    toolkit.userFolder = kUserFolder;
    toolkit.unwritable.insert(kBeside);
  }
  // Needs a started clock. The menu choice is queued before the right click because the menu opens
  // and is answered inside MouseDown. The end of the program arrives as an exception, which leaves
  // the toolkit intact for the checks that follow.
  void ExitFromMenu() {
    toolkit.menuChoices.push_back(kExitItem);
    EXPECT_THROW(CharacterOnScreen(0).events().MouseDown(kRightButton, 0, 0, 0),
                 headless::ProgramEnded);
  }
  // The session's end reaches the clock through its host window, not through a character. The cast
  // gets at the headless window's events.
  void ExitOnSessionEnd() {
    auto& main = static_cast<headless::HeadlessWindow&>(clock->host().window());
    EXPECT_THROW(main.events().CloseRequested(UnloadReason::kSessionEnd), headless::ProgramEnded);
  }
};

TEST_F(SettingsPlaceTest, AFileBesideAnUnwritableProgramIsTheStartAndTheSaveGoesToTheUser) {
  toolkit.SetStored("X0", "1000");
  toolkit.SetStored("Y0", "2000");
  toolkit.SetStored("Color0", "65280");
  // A copy, not a reference, so that a write to the file during the run would show in the
  // comparison after the exit.
  const auto shipped = toolkit.files[kBeside];
  Start();
  EXPECT_EQ(CharacterOnScreen(0).Left(), 1000);
  EXPECT_EQ(Character(0).style.colour, 65280u);
  CharacterOnScreen(0).moveByX = 300;
  CharacterOnScreen(0).events().MouseDown(kLeftButton, kShiftMask, 0, 0);
  ExitFromMenu();

  EXPECT_EQ(toolkit.files[kBeside], shipped) << "the program's own file is left alone";
  EXPECT_EQ(toolkit.madeFolders.front(), kUserFolder);
  const auto& saved = toolkit.files[kUser][kSettingsSection];
  // The whole schema is saved, 4 keys of the square and 8 x 10 of the characters, although three
  // keys were stored at the start.
  EXPECT_EQ(saved.size(), 84u);
  // The stored 1000 plus the move by 300.
  EXPECT_EQ(saved.at("X0"), "1300");
  EXPECT_EQ(saved.at("Color0"), "65280");
  EXPECT_TRUE(toolkit.messages.empty()) << "the save succeeded";

  // From then on the user's file is read first: what the user changed comes back.
  headless::HeadlessToolkit next;
  // The second toolkit gets the first one's files and write restrictions, as a later run on the
  // same machine would. Both files now hold X0, 1000 beside the program and 1300 for the user, so
  // the position tells which was read.
  next.files = toolkit.files;
  next.userFolder = kUserFolder;
  next.unwritable = toolkit.unwritable;
  Clock again(next);
  again.Start();
  EXPECT_EQ(again.characterWindow(0).Left(), 1300);
}

// Built without the fixture, since that makes kBeside unwritable. Here it stays writable, and the
// marker alone must send the save to the user's folder.
TEST(InstalledProgram, SavesInTheUsersFolderAndLeavesItsOwnWritableFolderAlone) {
  headless::HeadlessToolkit toolkit;
  toolkit.userFolder = kUserFolder;
  toolkit.installMarker = kInstallMarker;
  toolkit.files[kInstallMarker];
  toolkit.SetStored("Color0", "65280");  // shipped beside the program: the first start's
  const auto shipped = toolkit.files[kBeside];
  Clock clock(toolkit);
  clock.Start();
  EXPECT_EQ(toolkit.filesHeld, std::vector<std::string>{kUser});
  auto& main = static_cast<headless::HeadlessWindow&>(clock.host().window());
  EXPECT_THROW(main.events().CloseRequested(UnloadReason::kSessionEnd), headless::ProgramEnded);
  EXPECT_EQ(toolkit.files[kBeside], shipped);
  EXPECT_EQ(toolkit.files[kUser][kSettingsSection].size(), 84u);
  EXPECT_EQ(toolkit.files[kUser][kSettingsSection].at("Color0"), "65280");
}

TEST_F(SettingsPlaceTest, AFailedSaveFromTheMenuSaysSoAndNamesTheFile) {
  // With kBeside already unwritable from the fixture, neither place can be written; the clock
  // still aims at kUser, which is the path the message names.
  toolkit.unwritable.insert(kUser);
  Start();
  ExitFromMenu();
  EXPECT_EQ(toolkit.messages,
            std::vector<std::string>{"設定を保存できませんでした。\n" + std::string(kUser)});
  EXPECT_TRUE(toolkit.starterLines.empty());
  EXPECT_EQ(toolkit.journal.back(), "drag=0") << "the exit goes on after the message";
}

// The profile functions refuse a value with a line break, which would add lines and sections of
// its own to the file: the rest is saved, and the save counts as failed.
TEST_F(SettingsPlaceTest, AValueTheFileCannotHoldFailsTheSaveAndSaysSo) {
  Start();
  // Set after Start, directly in the character's style, so the bad value meets the file for the
  // first time in the exit's save.
  Character(0).style.face = "Arial\r\n[Other]\r\nX0=1";
  ExitFromMenu();
  EXPECT_EQ(toolkit.messages,
            std::vector<std::string>{"設定を保存できませんでした。\n" + std::string(kUser)});
  const auto& saved = toolkit.files[kUser][kSettingsSection];
  // One key fewer than the full 84: the refused name is left out entirely, not cut at its line
  // break.
  EXPECT_EQ(saved.size(), 83u);
  EXPECT_EQ(saved.count("Name0"), 0u);
}

TEST_F(SettingsPlaceTest, AFailedSaveAtTheSessionsEndWaitsForNobody) {
  toolkit.unwritable.insert(kUser);
  Start();
  ExitOnSessionEnd();
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(toolkit.starterLines, std::vector<std::string>{SaveFailedLine(kUser)});
  // The line above compares with SaveFailedLine's own result and would pass for any wording, so
  // the path is looked for separately.
  EXPECT_NE(SaveFailedLine(kUser).find(kUser), std::string::npos);
}

TEST_F(SettingsPlaceTest, ASavedExitTellsNobody) {
  Start();
  ExitOnSessionEnd();
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_TRUE(toolkit.starterLines.empty());
  // Shows that the silence comes from a save that succeeded, not from one that was skipped.
  EXPECT_EQ(toolkit.files[kUser][kSettingsSection].size(), 84u);
}

TEST(OneClockPerFile, ASecondClockOnTheSameFileEndsBeforeAnyWindow) {
  headless::HeadlessToolkit toolkit;
  toolkit.heldElsewhere.insert(kBeside);
  Clock clock(toolkit);
  EXPECT_THROW(clock.Start(), headless::ProgramEnded);
  // The file has to be claimed before Start does anything visible or lasting. Claiming it later
  // would leave windows, a changed drag setting or written keys behind from a clock that ends at
  // once.
  EXPECT_TRUE(toolkit.windows.empty());
  EXPECT_TRUE(toolkit.dragFullWindowsSets.empty()) << "the first clock's drag setting stays";
  EXPECT_TRUE(toolkit.profileWrites.empty());
}

TEST(OneClockPerFile, ASecondClockTellsItsStarterInOneLineWhichFileIsTaken) {
  headless::HeadlessToolkit toolkit;
  toolkit.heldElsewhere.insert(kBeside);
  Clock clock(toolkit);
  EXPECT_THROW(clock.Start(), headless::ProgramEnded);
  EXPECT_EQ(toolkit.starterLines, std::vector<std::string>{ClockAlreadyRunsLine(kBeside)});
  EXPECT_NE(ClockAlreadyRunsLine(kBeside).find(kBeside), std::string::npos);
  // The starter is told in one line, so the text itself must not hold a line break.
  EXPECT_EQ(ClockAlreadyRunsLine(kBeside).find('\n'), std::string::npos);
  EXPECT_TRUE(toolkit.messages.empty()) << "nobody is asked to answer";
}

// The held file is the write path, not the read path. In the second case no user's file exists
// yet, so settings are read from kBeside while kUser is held.
TEST(OneClockPerFile, TheClockHoldsTheFileItSavesTo) {
  struct HoldCase {
    bool besideWritable;
    const char* held;
  };
  for (const HoldCase& c : {HoldCase{true, kBeside}, HoldCase{false, kUser}}) {
    headless::HeadlessToolkit toolkit;
    toolkit.userFolder = kUserFolder;
    if (!c.besideWritable) toolkit.unwritable.insert(kBeside);
    Clock clock(toolkit);
    clock.Start();
    EXPECT_EQ(toolkit.filesHeld, std::vector<std::string>{c.held});
    EXPECT_EQ(toolkit.windows.size(), 10u) << "the host, eight characters and the square";
    if (!c.besideWritable) {
      EXPECT_EQ(toolkit.madeFolders.front(), kUserFolder) << "made first, for the lock beside it";
    }
  }
}

}  // namespace
}  // namespace quorvel::testing
