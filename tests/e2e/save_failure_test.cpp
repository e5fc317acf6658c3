// An exit from the menu that cannot save says so in a message box, and the clock ends once the
// user has answered it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "clock_ui.h"

namespace e2e {
namespace {

const char kProgramTitle[] = "Quorvel";

using SaveFailureTest = EachProgram<InteractiveClockTest>;
INSTANTIATE_TEST_SUITE_P(On, SaveFailureTest, BothPrograms(), ProgramName);

TEST_P(SaveFailureTest, TheMenusExitThatCannotSaveSaysSoBeforeItEnds) {
  // Neither place takes the file: a folder stands where the file beside the program would be,
  // and a file where the user's settings folder would be.
  RunOptions options;
  options.prepare = [](const std::filesystem::path& app) {
    std::filesystem::create_directory(app / "Quorvel.ini");
  };
  options.prepare_user = [](const std::filesystem::path& user_file) {
    std::filesystem::create_directories(user_file.parent_path().parent_path());
    std::ofstream(user_file.parent_path()) << "not a folder";
  };
  ASSERT_NO_FATAL_FAILURE(Start(options));
  const std::set<unsigned long> before = ExtraIds(Read());

  OpenMenu(GlyphPoint(kSecondOnes));
  input().Tap(Key::kUp);
  input().Tap(Key::kReturn);
  const TopLevel box = WaitForNewWindow(before, "the message box that says the save failed",
                                        [](const TopLevel& w) { return w.title == kProgramTitle; });
  Snapshot("save failed");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(run().Running()) << "the clock ended without waiting for the answer";

  PointAtCaption(box);
  input().Tap(Key::kReturn);
  ASSERT_NO_THROW(WaitForEnd("the answer to the message box"));
  EXPECT_TRUE(std::filesystem::is_directory(run().SettingsFile()));
}

}  // namespace
}  // namespace e2e
