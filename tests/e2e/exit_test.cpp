// Ending the clock, through its menu, with the Wine session or by a signal on Linux: every
// window is saved to Quorvel.ini beside the program, and the drag setting it changed goes back.
#include <signal.h>

#include <thread>

#include "clock_ui.h"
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

}  // namespace
}  // namespace e2e
