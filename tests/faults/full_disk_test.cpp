// SPDX-License-Identifier: MIT
// A disk with no room for the new settings file: the save fails, the clock still ends with
// status 0, and the previous file survives intact with nothing left beside it.
#include <gtest/gtest.h>
#include <signal.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "clock_folder.h"
#include "linux_clock.h"
#include "mounts.h"
#include "settings_text.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

// A tmpfs just big enough for the program and its settings, then filled to the last byte.
FaultSetup FilledTmpfs(ClockFolder& folder) {
  FaultSetup disk;
  disk.mount = e2e::Mount::Tmpfs(folder.App(), fs::file_size(LinuxExe()) + (1 << 20));
  if (!disk.mount) {
    disk.skipped = "mounting is not permitted here";
    return disk;
  }
  folder.InstallProgram();
  folder.PutSettings(OldSettings());
  e2e::FillUp(folder.App());
  return disk;
}

// A file size limit below the settings file's size: every write past it fails as on a full
// disk. Its signal is ignored here and so in the child, which would otherwise die of it.
FaultSetup FileSizeLimit(ClockFolder& folder) {
  FaultSetup disk;
  folder.InstallProgram();
  folder.PutSettings(OldSettings());
  disk.wrapper = {"prlimit", "--fsize=" + std::to_string(OldSettings().size() / 2)};
  return disk;
}

class FullDiskTest : public ::testing::TestWithParam<FaultSetup (*)(ClockFolder&)> {
 protected:
  FullDiskTest() : previous_(std::signal(SIGXFSZ, SIG_IGN)) {}
  ~FullDiskTest() override { std::signal(SIGXFSZ, previous_); }

 private:
  void (*previous_)(int);
};

TEST_P(FullDiskTest, ThePreviousFileSurvivesAndTheClockEndsCleanly) {
  ASSERT_TRUE(fs::is_regular_file(LinuxExe())) << LinuxExe() << " is missing: make linux";
  ClockFolder folder;
  const FaultSetup disk = GetParam()(folder);
  if (!disk.skipped.empty()) GTEST_SKIP() << disk.skipped;
  const std::vector<std::string> names = folder.Names();

  LinuxClock clock(folder, disk.wrapper);
  ASSERT_TRUE(clock.WaitUntilShown(kStartTimeout)) << clock.Output();
  clock.Signal(SIGTERM);
  EXPECT_EQ(clock.WaitForExit(kExitTimeout), 0) << clock.Output();
  EXPECT_EQ(folder.Settings(), OldSettings());
  EXPECT_EQ(folder.Names(), names) << "no temporary file is left behind";
  // A signal leaves nobody to answer a message box: the failure is one line for the starter.
  EXPECT_EQ(clock.Output(),
            "Quorvel: the settings could not be saved to " + folder.SettingsFile().string() + "\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, FullDiskTest, ::testing::Values(&FilledTmpfs, &FileSizeLimit),
                         [](const auto& info) {
                           return std::string(info.index == 0 ? "FilledTmpfs" : "FileSizeLimit");
                         });

}  // namespace
}  // namespace faults
