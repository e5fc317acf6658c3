// SPDX-License-Identifier: MIT
// Ending the clock, through its menu, with the Wine session or by a signal on Linux, or losing
// its X server on Linux: every window is saved to Quorvel.ini beside the program, and the drag
// setting it changed goes back.
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "clock_ui.h"
#include "ini_file.h"
#include "polling.h"
#include "saved_settings.h"

namespace e2e {
namespace {

class EndTest : public InteractiveClockTest {
 protected:
  // Linux has no such setting: there the clock just starts.
  void StartWithDragSettingOff() {
    const bool windows = program() == Program::kWindows;
    // Off beforehand: the clock turns it on, so finding it off afterwards is the clock's doing.
    if (windows) SharedDesktop().wine().SetRegistryString(kDesktopKey, kDragFullWindows, "0");
    ASSERT_NO_FATAL_FAILURE(Start());
    if (!windows) return;
    ASSERT_EQ(SharedDesktop().wine().QueryRegistryString(kDesktopKey, kDragFullWindows),
              std::optional<std::string>("1"))
        << "the clock did not turn on showing window contents while dragging";
  }

  // The group dragged away and one character dragged apart from it, so that no saved position
  // can be the default one by chance.
  void MoveTheClock() {
    const Point group = GlyphPoint(4);
    Drag(input(), group, Point{group.x - 310, group.y + 240}, 10, std::chrono::milliseconds(60),
         std::nullopt);
    ASSERT_TRUE(PollUntil(kUiTimeout,
                          [&] {
                            const ClockWindows now = Read();
                            const TopLevel* b = now.Background();
                            return b != nullptr &&
                                   b->geometry.x == DefaultPlaces().background.x - 310;
                          }))
        << "the group did not move; " << Scene();
    const ClockWindows after_group_drag = Read();
    const Rect grouped = after_group_drag.Character(5)->geometry;
    const Point lone = GlyphPoint(5);
    Drag(input(), lone, Point{lone.x + 170, lone.y + 130}, 8, std::chrono::milliseconds(60),
         Key::kShift);
    ASSERT_TRUE(PollUntil(kUiTimeout,
                          [&] {
                            const ClockWindows now = Read();
                            const TopLevel* w = now.Character(5);
                            return w != nullptr && w->geometry.x == grouped.x + 170 &&
                                   w->geometry.y == grouped.y + 130;
                          }))
        << "the shift drag did not move character 5 alone; " << Scene();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }

  void ExpectDragSettingRestored() {
    if (program() != Program::kWindows) return;
    EXPECT_EQ(SharedDesktop().wine().QueryRegistryString(kDesktopKey, kDragFullWindows),
              std::optional<std::string>("0"))
        << "the clock did not put the drag setting back";
  }
};

using MenuEndTest = EachProgram<EndTest>;
INSTANTIATE_TEST_SUITE_P(On, MenuEndTest, BothPrograms(), ProgramName);

TEST_P(MenuEndTest, MenuExitSavesEveryWindowWhereItLastStood) {
  ASSERT_NO_FATAL_FAILURE(StartWithDragSettingOff());
  ASSERT_NO_FATAL_FAILURE(MoveTheClock());
  const SavedClock expected = DefaultSave(Read());
  ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(0)));
  ExpectSaved(run().SettingsFile(), expected);
  ExpectDragSettingRestored();
}

TEST_P(MenuEndTest, MenuExitSavesHiddenParts) {
  ASSERT_NO_FATAL_FAILURE(StartWithDragSettingOff());
  for (const int part : {3, kSquarePart}) {
    const TopLevel menu = OpenMenu(GlyphPoint(0));
    ChooseDisplayItem(menu, part);
    ASSERT_TRUE(WaitUntilGone(part == kSquarePart ? ids().background : ids().characters[part]))
        << "the menu did not hide " << part << "; " << Scene();
  }
  SavedClock expected = DefaultSave(Read());
  expected.characters[3].display = false;
  expected.background_display = false;
  ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(0)));
  ExpectSaved(run().SettingsFile(), expected);
  ExpectDragSettingRestored();
}

class WindowsEndTest : public EndTest {
 protected:
  Program program() const override { return Program::kWindows; }
};

// wineboot sends every window the end of the session (WM_QUERYENDSESSION, then WM_ENDSESSION).
TEST_F(WindowsEndTest, EndOfTheSessionSavesEveryWindow) {
  ASSERT_NO_FATAL_FAILURE(StartWithDragSettingOff());
  ASSERT_NO_FATAL_FAILURE(MoveTheClock());
  const SavedClock expected = DefaultSave(Read());
  const RunResult ended =
      SharedDesktop().wine().Run({"wineboot", "--end-session"}, std::chrono::seconds(60));
  EXPECT_EQ(ended.exit_code, std::optional<int>(0)) << "wineboot --end-session said:\n"
                                                    << ended.output;
  ASSERT_NO_THROW(WaitForEnd("wineboot --end-session"));
  ExpectSaved(run().SettingsFile(), expected);
  ExpectDragSettingRestored();
}

struct SignalCase {
  std::string name;
  std::vector<int> signals;  // sent one right after the other
};

std::ostream& operator<<(std::ostream& out, const SignalCase& c) { return out << c.name; }

// On Linux the signals that end a program, and the end of the desktop session, take the path of
// the menu's exit; a second signal while it saves changes nothing.
class LinuxSignalEndTest : public EndTest, public ::testing::WithParamInterface<SignalCase> {
 protected:
  Program program() const override { return Program::kLinux; }
};

TEST_P(LinuxSignalEndTest, SignalSavesEveryWindow) {
  ASSERT_NO_FATAL_FAILURE(StartWithDragSettingOff());
  ASSERT_NO_FATAL_FAILURE(MoveTheClock());
  const SavedClock expected = DefaultSave(Read());
  for (const int signal : GetParam().signals) run().Signal(signal);
  ASSERT_NO_THROW(WaitForEnd(GetParam().name));
  ExpectSaved(run().SettingsFile(), expected);
}

INSTANTIATE_TEST_SUITE_P(Signals, LinuxSignalEndTest,
                         ::testing::Values(SignalCase{"Terminate", {SIGTERM}},
                                           SignalCase{"Interrupt", {SIGINT}},
                                           SignalCase{"HangUp", {SIGHUP}},
                                           SignalCase{"TerminateTwice", {SIGTERM, SIGTERM}}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) {
                           return info.param.name;
                         });

// The running clock's hold on its settings file, beside it.
std::filesystem::path HoldFile(const ClockRun& run) {
  return run.SettingsFile().string() + ".lock";
}

std::string DisplayGoneLine(const ClockRun& run) {
  return "Quorvel: the display went away; the settings were saved to " +
         run.SettingsFile().string() + "\n";
}

// What the program said, without what Qt says of the test's environment (no XDG_RUNTIME_DIR).
std::string ClockSaid(const ClockRun& run) {
  std::istringstream output(run.Output());
  std::string said;
  for (std::string line; std::getline(output, line);) {
    if (line.rfind("QStandardPaths: ", 0) != 0) said += line + "\n";
  }
  return said;
}

struct ServerEndCase {
  std::string name;
  int signal;          // what the X server is ended with
  bool hang_up_after;  // a SIGHUP to the clock 20 ms later, as from the session that ended
  std::vector<std::string> environment;  // the clock's, beside what every run has
};

std::ostream& operator<<(std::ostream& out, const ServerEndCase& c) { return out << c.name; }

// The X server goes away under the running Linux clock (killed, stopped, or gone with the ssh
// session that carried it, which hangs up as well): the clock saves every window where it last
// stood, lets go of its file, says so in one line and ends with status 1.
class LinuxDisplayLossTest : public EndTest, public ::testing::WithParamInterface<ServerEndCase> {
 protected:
  Program program() const override { return Program::kLinux; }
  TestDesktop& desktop() const override { return *own_; }

 private:
  std::unique_ptr<TestDesktop> own_ = std::make_unique<TestDesktop>();
};

TEST_P(LinuxDisplayLossTest, SavesWhatItHeldAndLetsGoOfItsFile) {
  RunOptions options;
  options.environment = GetParam().environment;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_NO_FATAL_FAILURE(MoveTheClock());
  const SavedClock expected = DefaultSave(Read());
  EndTheServer(GetParam().signal);
  if (GetParam().hang_up_after) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    run().Signal(SIGHUP);
  }
  const std::optional<int> status = run().WaitForExit(kUiTimeout);
  ASSERT_TRUE(status) << "the clock still runs after its X server went; it said:\n"
                      << run().Output();
  EXPECT_EQ(*status, 1);
  ExpectSaved(run().SettingsFile(), expected);
  EXPECT_FALSE(std::filesystem::exists(HoldFile(run()))) << "the clock still holds its file";
  EXPECT_EQ(ClockSaid(run()), DisplayGoneLine(run()));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, LinuxDisplayLossTest,
    ::testing::Values(ServerEndCase{"Killed", SIGKILL, false, {}},
                      ServerEndCase{"Stopped", SIGTERM, false, {}},
                      ServerEndCase{"KilledThenHangUp", SIGKILL, true, {}},
                      // Qt's own messages all silenced by the user
                      ServerEndCase{
                          "KilledWithQtSilenced", SIGKILL, false, {"QT_LOGGING_RULES=*=false"}}),
    [](const ::testing::TestParamInfo<ServerEndCase>& info) { return info.param.name; });

// A file that gives every part a place of its own and says nothing else, so that a save of what
// the clock loaded from it shows both ways: every key there, and the file's places kept.
struct PreparedLayout {
  IniEntries places;
  std::string ini;
};

PreparedLayout ALayoutOfItsOwn() {
  PreparedLayout layout;
  for (int i = 0; i < kCharacterCount; ++i) {
    layout.places.emplace_back("X" + std::to_string(i), std::to_string(1500 + 1650 * i));
    layout.places.emplace_back("Y" + std::to_string(i), std::to_string(3000 + 150 * i));
  }
  layout.places.emplace_back("XB", "1500");
  layout.places.emplace_back("YB", "9000");
  layout.ini = "[Setting]\r\n";
  for (const auto& [key, value] : layout.places) layout.ini += key + "=" + value + "\r\n";
  return layout;
}

void ExpectSavedAsLoaded(const std::filesystem::path& file, const PreparedLayout& layout) {
  ExpectReadableSave(file);
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  for (const auto& [key, value] : layout.places)
    EXPECT_EQ(FirstValue(text.str(), "Setting", key), value) << key;
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The end coming while the Linux clock starts, on an X server of the test's own.
class LinuxStartUpEndTest : public ClockTest {
 protected:
  Program program() const override { return Program::kLinux; }

  // Starts the clock beside the prepared file.
  ClockRun& Run() {
    run_ = std::make_unique<ClockRun>(desktop_, program(), layout_.ini);
    return *run_;
  }
  // The clock holds its file from the moment it starts to load its windows, before it shows
  // any of them or runs a single event; watched closely, so that what follows lands in there.
  void WaitUntilItHoldsItsFile() {
    ASSERT_TRUE(PollUntil(
        kStartTimeout, [&] { return std::filesystem::exists(HoldFile(*run_)) || !run_->Running(); },
        std::chrono::milliseconds(0)))
        << "the clock did not start; it said:\n"
        << run_->Output();
    ASSERT_TRUE(run_->Running()) << "the clock ended as it started; it said:\n" << run_->Output();
  }

  const PreparedLayout layout_ = ALayoutOfItsOwn();
  TestDesktop desktop_;
  std::unique_ptr<ClockRun> run_;
};

// Before the clock has loaded anything the signal ends it at once, as it would any program, and
// the file stays as it was.
TEST_F(LinuxStartUpEndTest, ASignalBeforeAnythingLoadedLeavesTheFileAsItWas) {
  ClockRun& run = Run();
  run.Signal(SIGTERM);
  EXPECT_EQ(run.WaitForExit(kUiTimeout), 128 + SIGTERM) << run.Output();
  EXPECT_EQ(Bytes(run.SettingsFile()), layout_.ini);
  EXPECT_FALSE(std::filesystem::exists(HoldFile(run)));
}

TEST_F(LinuxStartUpEndTest, ASignalWhileItLoadsSavesWhatItLoaded) {
  ClockRun& run = Run();
  ASSERT_NO_FATAL_FAILURE(WaitUntilItHoldsItsFile());
  run.Signal(SIGTERM);
  const std::optional<int> status = run.WaitForExit(kUiTimeout);
  ASSERT_TRUE(status) << "the clock still runs after SIGTERM; it said:\n" << run.Output();
  EXPECT_EQ(*status, 0) << run.Output();
  ExpectSavedAsLoaded(run.SettingsFile(), layout_);
  EXPECT_FALSE(std::filesystem::exists(HoldFile(run))) << "the clock still holds its file";
  EXPECT_EQ(ClockSaid(run), "");
}

TEST_F(LinuxStartUpEndTest, TheServerGoingWhileItLoadsSavesWhatItLoaded) {
  ClockRun& run = Run();
  ASSERT_NO_FATAL_FAILURE(WaitUntilItHoldsItsFile());
  desktop_.EndServer(SIGKILL);
  const std::optional<int> status = run.WaitForExit(kUiTimeout);
  ASSERT_TRUE(status) << "the clock still runs after its X server went; it said:\n" << run.Output();
  EXPECT_EQ(*status, 1);
  ExpectSavedAsLoaded(run.SettingsFile(), layout_);
  EXPECT_FALSE(std::filesystem::exists(HoldFile(run))) << "the clock still holds its file";
  EXPECT_EQ(ClockSaid(run), DisplayGoneLine(run));
}

}  // namespace
}  // namespace e2e
