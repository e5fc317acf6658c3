// SPDX-License-Identifier: MIT
// The system refuses the clock a timerfd: it still ticks, and ends on SIGTERM as ever.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "clock_folder.h"
#include "linux_clock.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

// How often what the clock shows changed while it was watched for `duration`.
int Changes(LinuxClock& clock, std::chrono::milliseconds duration) {
  int changes = 0;
  std::vector<e2e::Shape> last = clock.ShownShapes();
  const auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::vector<e2e::Shape> now = clock.ShownShapes();
    changes += now != last;
    last = now;
  }
  return changes;
}

std::string MappedFiles(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RefusedTimer, TheClockStillTicks) {
  ASSERT_TRUE(fs::is_regular_file(LinuxExe())) << LinuxExe() << " is missing: make linux";
  ClockFolder folder;
  folder.InstallProgram();
  LinuxClock clock(folder, {"env", "LD_PRELOAD=" QUORVEL_REFUSED_TIMERFD});
  ASSERT_TRUE(clock.WaitUntilShown(kStartTimeout)) << clock.Output();
  ASSERT_NE(MappedFiles(clock.Pid()).find(fs::path(QUORVEL_REFUSED_TIMERFD).filename().string()),
            std::string::npos)
      << "the stand-in that refuses timerfds is not in the clock";
  // The seconds change every second.
  EXPECT_GE(Changes(clock, std::chrono::milliseconds(3500)), 3);
  clock.Signal(SIGTERM);
  EXPECT_EQ(clock.WaitForExit(kExitTimeout), 0) << clock.Output();
  EXPECT_EQ(clock.Output(), "");
}

}  // namespace
}  // namespace faults
