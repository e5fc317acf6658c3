// SPDX-License-Identifier: MIT
// One clock per settings file: a second start on the same file shows no window and ends at
// once with status 0 (the Linux program saying which file in one line on stderr), and the first
// clock runs on untouched. Nothing a lock file holds, nor a clock killed before, keeps a start
// from showing the clock; two links to one file make one clock.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "clock_ui.h"
#include "polling.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kSecondStartLimit(2);

int Viewable(const std::vector<TopLevel>& windows) {
  int count = 0;
  for (const TopLevel& w : windows) count += w.viewable;
  return count;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The Linux program says so in one line naming the file; Qt may add lines of its own.
void ExpectToldAlreadyRuns(const std::string& output, const fs::path& file) {
  std::istringstream lines(output);
  int told = 0;
  for (std::string line; std::getline(lines, line);)
    told += line == "Quorvel: a clock already runs on " + file.string();
  EXPECT_EQ(told, 1) << output;
}

fs::path LockBeside(const fs::path& settings) {
  return settings.parent_path() / (settings.filename().string() + ".lock");
}

class OneClockTest : public InteractiveClockTest {
 protected:
  // Waits for a second start to end, watching the whole time: a window shown even briefly
  // counts. `wait` waits for that program's status at most that long.
  void ExpectEndsAtOnceShowingNothing(
      const std::function<std::optional<int>(std::chrono::milliseconds)>& wait) {
    const int shown = Viewable(run().ProgramWindows());
    const auto started = std::chrono::steady_clock::now();
    int most = shown;
    std::optional<int> status;
    while (!(status = wait(std::chrono::milliseconds(20))) &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
      most = std::max(most, Viewable(run().ProgramWindows()));
    }
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(status) << "the second start still runs after 10 s";
    EXPECT_EQ(*status, 0);
    EXPECT_LT(took, kSecondStartLimit)
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_EQ(most, shown) << "the second start showed windows; " << Scene();
  }

  // The first clock runs on and ticks.
  void ExpectFirstRunsOn() {
    EXPECT_TRUE(run().Running()) << "the first clock ended";
    EXPECT_NO_THROW(WaitForSecondsChange()) << "the first clock stopped ticking";
  }
};

using SecondStartTest = EachProgram<OneClockTest>;
INSTANTIATE_TEST_SUITE_P(On, SecondStartTest, BothPrograms(), ProgramName);

TEST_P(SecondStartTest, EndsAtOnceWithoutAWindowWhileTheFirstRunsOn) {
  ASSERT_NO_FATAL_FAILURE(Start(std::string("[Setting]\r\nColorB=255\r\n")));
  const std::string settings = Bytes(run().SettingsFile());

  ChildProcess second = run().StartAgain();
  ASSERT_NO_FATAL_FAILURE(ExpectEndsAtOnceShowingNothing(
      [&](std::chrono::milliseconds timeout) { return second.WaitFor(timeout); }));
  // Wine says things of its own; the Windows program has nowhere to say anything.
  if (program() == Program::kLinux) {
    ExpectToldAlreadyRuns(run().SecondStartOutput(), run().SettingsFile());
  }

  ExpectFirstRunsOn();
  EXPECT_EQ(Bytes(run().SettingsFile()), settings) << "the second start wrote the settings";
  ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(kSecondOnes)));
  EXPECT_NE(Bytes(run().SettingsFile()).find("ColorB=255"), std::string::npos);
}

TEST_P(SecondStartTest, AClockKilledBeforeKeepsNoStartFromShowingTheClock) {
  ASSERT_NO_FATAL_FAILURE(Start());
  run().Signal(SIGKILL);
  ASSERT_TRUE(run().WaitForExit(std::chrono::seconds(10))) << "the killed clock still runs";
  // Wine closes a killed program's handles, and the lock file goes with its handle.
  if (program() == Program::kLinux) {
    EXPECT_TRUE(fs::exists(LockBeside(run().SettingsFile()))) << "the kill left no lock file";
  }

  ChildProcess again = run().StartAgain();
  ClockWindows windows;
  EXPECT_TRUE(WaitUntilShown(run(), DefaultPlaces(), Expected{}, windows))
      << "the start after the kill shows no clock; " << Describe(windows.all)
      << "The program said:\n"
      << run().SecondStartOutput();
}

TEST_P(SecondStartTest, TwoLinksToOneFileMakeOneClock) {
  TempDir shared("quorvel-e2e-shared-");
  const fs::path file = shared.path() / "Quorvel.ini";
  std::ofstream(file, std::ios::binary) << "[Setting]\r\nColorB=255\r\n";
  RunOptions linked;
  linked.prepare = [&](const fs::path& app) { fs::create_symlink(file, app / "Quorvel.ini"); };
  ASSERT_NO_FATAL_FAILURE(Start(linked));

  // From a folder of its own, its Quorvel.ini a link to the same file.
  ClockRun second(SharedDesktop(), program(), linked);
  ASSERT_NO_FATAL_FAILURE(ExpectEndsAtOnceShowingNothing(
      [&](std::chrono::milliseconds timeout) { return second.WaitForExit(timeout); }));
  if (program() == Program::kLinux) {
    ExpectToldAlreadyRuns(second.Output(), second.SettingsFile());
  }

  ExpectFirstRunsOn();
  ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(kSecondOnes)));
  EXPECT_NE(Bytes(file).find("ColorB=255"), std::string::npos);
}

// What a clock that ended without letting go may have left as its lock, or what else may stand
// in the lock's place.
struct LeftLock {
  std::string name;
  std::function<void(const fs::path& lock)> leave;
};

std::ostream& operator<<(std::ostream& out, const LeftLock& c) { return out << c.name; }

std::string HostName() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// A running program named quorvel that is no clock: its PID looks like a live holder's.
class OtherQuorvel {
 public:
  OtherQuorvel() : folder_("quorvel-e2e-other-") {
    const fs::path copy = folder_.path() / "quorvel";
    fs::copy_file("/bin/sleep", copy);
    SpawnOptions options;
    options.argv = {copy.string(), "600"};
    process_ = std::make_unique<ChildProcess>(options);
  }
  pid_t pid() const { return process_->pid(); }

 private:
  TempDir folder_;
  std::unique_ptr<ChildProcess> process_;
};

void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<LeftLock> LeftLocks() {
  return {
      {"Empty", [](const fs::path& lock) { Write(lock, ""); }},
      {"Garbage", [](const fs::path& lock) { Write(lock, "xyz"); }},
      {"OtherHost",
       [](const fs::path& lock) { Write(lock, "4242\nquorvel\nanother-host.example\n"); }},
      {"DanglingLink", [](const fs::path& lock) { fs::create_symlink("held-before.lock", lock); }},
      {"PidOfAnotherQuorvel",
       [](const fs::path& lock) {
         static OtherQuorvel other;
         Write(lock, std::to_string(other.pid()) + "\nquorvel\n" + HostName() + "\n");
       }},
  };
}

using LeftLockTest = EachProgramAndCase<OneClockTest, LeftLock>;
INSTANTIATE_TEST_SUITE_P(On, LeftLockTest,
                         ::testing::Combine(BothPrograms(), ::testing::ValuesIn(LeftLocks())),
                         ProgramAndCaseName<LeftLock>);

TEST_P(LeftLockTest, TheClockStartsHoldsTheFileAndLetsGoAtItsEnd) {
  RunOptions options;
  options.prepare = [&](const fs::path& app) { TestCase().leave(app / "Quorvel.ini.lock"); };
  ASSERT_NO_FATAL_FAILURE(Start(options));

  // Its own lock now: a second start ends.
  ChildProcess second = run().StartAgain();
  ASSERT_NO_FATAL_FAILURE(ExpectEndsAtOnceShowingNothing(
      [&](std::chrono::milliseconds timeout) { return second.WaitFor(timeout); }));
  if (program() == Program::kLinux) {
    ExpectToldAlreadyRuns(run().SecondStartOutput(), run().SettingsFile());
  }

  ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(kSecondOnes)));
  // A link left in the lock's place stays; a lock file goes.
  EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(LockBeside(run().SettingsFile()))))
      << "the lock file stayed after the clock ended";
}

}  // namespace
}  // namespace e2e
