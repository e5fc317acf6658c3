// SPDX-License-Identifier: MIT
// A folder the clock cannot write: it runs, ends on SIGTERM with status 0 and says nothing,
// the settings file it could not replace stays byte for byte as it was, and the whole layout is
// saved in the user's settings folder instead.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "clock_folder.h"
#include "linux_clock.h"
#include "mounts.h"
#include "settings_text.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

// Mode 555. Root writes through it, so as root the clock runs as the unprivileged user
// "nobody"; its settings file is handed to that user, so only the folder stands in the way.
FaultSetup FolderMode(const ClockFolder& folder) {
  FaultSetup way;
  if (::geteuid() == 0) {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
      way.skipped = "running as root with no user \"nobody\" to drop to";
      return way;
    }
    way.wrapper = {"setpriv", "--reuid=" + std::to_string(nobody->pw_uid),
                   "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups"};
    // setpriv may be missing, or a user namespace may have no such user mapped.
    e2e::SpawnOptions probe;
    probe.argv = way.wrapper;
    probe.argv.push_back("true");
    const e2e::RunResult tried = e2e::RunCommand(probe, std::chrono::seconds(10));
    if (tried.exit_code != 0) {
      way.skipped = "cannot switch to the user \"nobody\" here: " + tried.output;
      return way;
    }
    folder.GiveTo(nobody->pw_uid, nobody->pw_gid);
  }
  fs::permissions(folder.App(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
  return way;
}

FaultSetup ReadOnlyMount(const ClockFolder& folder) {
  FaultSetup way;
  way.mount = e2e::Mount::ReadOnly(folder.App());
  if (!way.mount) way.skipped = "mounting is not permitted here";
  return way;
}

class ReadOnlyFolder : public ::testing::TestWithParam<FaultSetup (*)(const ClockFolder&)> {};

TEST_P(ReadOnlyFolder, TheClockRunsAndEndsSilentlyLeavingTheFileAsItWas) {
  ASSERT_TRUE(fs::is_regular_file(LinuxExe())) << LinuxExe() << " is missing: make linux";
  ClockFolder folder;
  folder.InstallProgram();
  folder.PutSettings(OldSettings());
  const std::vector<std::string> names = folder.Names();
  const FaultSetup way = GetParam()(folder);
  if (!way.skipped.empty()) GTEST_SKIP() << way.skipped;

  LinuxClock clock(folder, way.wrapper);
  ASSERT_TRUE(clock.WaitUntilShown(kStartTimeout)) << clock.Output();
  clock.Signal(SIGTERM);
  EXPECT_EQ(clock.WaitForExit(kExitTimeout), 0) << clock.Output();
  EXPECT_EQ(clock.Output(), "") << "the save went to the user's folder";
  EXPECT_EQ(folder.Settings(), OldSettings());
  EXPECT_EQ(folder.Names(), names);
  EXPECT_EQ(SettingsFault(folder.UserSettingsFile()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Ways, ReadOnlyFolder, ::testing::Values(&FolderMode, &ReadOnlyMount),
                         [](const auto& info) {
                           return std::string(info.index == 0 ? "FolderMode555" : "ReadOnlyMount");
                         });

}  // namespace
}  // namespace faults
