// SPDX-License-Identifier: MIT
// Checks of the Windows backend that build beside Quorvel.exe (tests/win32/) and need Windows
// itself: run in the shared Wine prefix, each reports what went wrong and ends with status 1.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "program_under_test.h"
#include "test_desktop.h"

namespace e2e {
namespace {

void RunCheck(const std::string& name) {
  const std::filesystem::path check =
      std::filesystem::path(TraitsOf(Program::kWindows).file).parent_path() / name;
  ASSERT_TRUE(std::filesystem::is_regular_file(check))
      << check << " does not exist: build it first (make windows)";
  const RunResult result =
      SharedDesktop().wine().Run({"wine", check.string()}, std::chrono::seconds(60));
  ASSERT_TRUE(result.exit_code) << "still running after 60 s: " << result.output;
  EXPECT_EQ(*result.exit_code, 0) << result.output;
}

TEST(WindowsBackend, EveryOperationOnAnUnloadedWindowDoesNothing) {
  RunCheck("unloaded_window_check.exe");
}

// Windows tells every top-level window when its time is set. A test cannot set the machine's
// clock, so the check sends the message itself.
TEST(WindowsBackend, AWaitingTimerFiresWhenTheSystemTimeIsSet) {
  RunCheck("time_change_check.exe");
}

}  // namespace
}  // namespace e2e
