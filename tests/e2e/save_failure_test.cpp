// SPDX-License-Identifier: MIT
// An exit from the menu that cannot save says so in a message box, and the clock ends once the
// user has answered it.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>

#include "clock_ui.h"

namespace e2e {
namespace {

const char kProgramTitle[] = "Quorvel";

// What stands where the file beside the program would be, and where the user's would be, so
// that neither place takes the file; and how the test sees that both are still there.
struct InTheWay {
  std::string name;
  std::function<void(const std::filesystem::path& app)> beside;
  std::function<void(const std::filesystem::path& user_file)> user;
  std::function<bool(const std::filesystem::path& beside, const std::filesystem::path& user)>
      stayed;
};

std::ostream& operator<<(std::ostream& out, const InTheWay& c) { return out << c.name; }

void MakeFifo(const std::filesystem::path& path) {
  if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make " + path.string());
}

std::vector<InTheWay> Obstacles() {
  return {
      // A folder in the file's place, and a file where the user's settings folder would be.
      {"FolderAndFile",
       [](const std::filesystem::path& app) {
         std::filesystem::create_directory(app / "Quorvel.ini");
       },
       [](const std::filesystem::path& user_file) {
         std::filesystem::create_directories(user_file.parent_path().parent_path());
         std::ofstream(user_file.parent_path()) << "not a folder";
       },
       [](const std::filesystem::path& beside, const std::filesystem::path& user) {
         return std::filesystem::is_directory(beside) &&
                std::filesystem::is_regular_file(user.parent_path());
       }},
      // A FIFO in both places: it would hold the start up, or take the save and lose it.
      {"Fifos", [](const std::filesystem::path& app) { MakeFifo(app / "Quorvel.ini"); },
       [](const std::filesystem::path& user_file) {
         std::filesystem::create_directories(user_file.parent_path());
         MakeFifo(user_file);
       },
       [](const std::filesystem::path& beside, const std::filesystem::path& user) {
         return std::filesystem::is_fifo(beside) && std::filesystem::is_fifo(user);
       }},
  };
}

using SaveFailureTest = EachProgramAndCase<InteractiveClockTest, InTheWay>;
INSTANTIATE_TEST_SUITE_P(On, SaveFailureTest,
                         ::testing::Combine(BothPrograms(), ::testing::ValuesIn(Obstacles())),
                         ProgramAndCaseName<InTheWay>);

TEST_P(SaveFailureTest, TheMenusExitThatCannotSaveSaysSoBeforeItEnds) {
  RunOptions options;
  options.prepare = TestCase().beside;
  options.prepare_user = TestCase().user;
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
  EXPECT_TRUE(TestCase().stayed(run().SettingsFile(), run().UserSettingsFile()));
}

}  // namespace
}  // namespace e2e
