// SPDX-License-Identifier: MIT
// SIGTERM starts the save; SIGKILL follows at a random moment, 200 times. After every round
// the settings file must be whole, the old one or the new one, never a mix; a temporary file a
// kill leaves beside it is gone after the next save.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "clock_folder.h"
#include "linux_clock.h"
#include "settings_text.h"

namespace faults {
namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

constexpr int kRounds = 200;
constexpr int kTimedSaves = 5;
constexpr std::uint32_t kSeed = 20240917;
const std::vector<std::string> kClockNames = {"Quorvel.ini", "quorvel"};
// The running clock's hold on its settings file; a kill leaves it, stale, for the next start.
const std::string kHoldName = "Quorvel.ini.lock";

// The names in the folder other than the hold a kill left.
std::vector<std::string> NamesBesideTheHold(const ClockFolder& folder) {
  std::vector<std::string> names = folder.Names();
  names.erase(std::remove(names.begin(), names.end(), kHoldName), names.end());
  return names;
}

microseconds Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - start);
}

std::string Listing(const std::vector<std::string>& names) {
  std::string listing;
  for (const std::string& name : names) listing += " " + name;
  return listing;
}

// Starts the clock on the old file and ends it with SIGTERM alone; returns how long after the
// signal the new file took its place.
microseconds UndisturbedSave(const ClockFolder& folder) {
  folder.PutSettings(OldSettings());
  const fs::file_time_type written = fs::last_write_time(folder.SettingsFile());
  LinuxClock clock(folder);
  EXPECT_TRUE(clock.WaitUntilShown(kStartTimeout)) << clock.Output();
  const auto asked = std::chrono::steady_clock::now();
  clock.Signal(SIGTERM);
  std::error_code unreadable;
  while (fs::last_write_time(folder.SettingsFile(), unreadable) == written &&
         Since(asked) < kExitTimeout) {
    std::this_thread::sleep_for(microseconds(20));
  }
  const microseconds took = Since(asked);
  EXPECT_EQ(clock.WaitForExit(kExitTimeout), 0) << clock.Output();
  return took;
}

struct Tally {
  int old = 0, saved = 0, other = 0, endedBeforeTheKill = 0, roundsWithAFileLeft = 0;
};

TEST(KillDuringSave, TheFileIsAlwaysTheOldOrTheNewOneWhole) {
  ASSERT_TRUE(fs::is_regular_file(LinuxExe())) << LinuxExe() << " is missing: make linux";
  ClockFolder folder;
  folder.InstallProgram();
  const std::string old = OldSettings();

  // The first run of a program is slower than the rest, so the median counts. (The exit ends
  // later than the save: the system takes a few milliseconds more to tear the process down.)
  std::vector<microseconds> saveTimes;
  std::string saved;
  for (int run = 0; run < kTimedSaves; ++run) {
    saveTimes.push_back(UndisturbedSave(folder));
    if (run == 0) saved = folder.Settings();
    ASSERT_EQ(folder.Settings(), saved) << "every undisturbed exit saves the same file";
  }
  ASSERT_EQ(SettingsFault(folder.SettingsFile()), std::nullopt);
  ASSERT_NE(saved, old) << "the clock must have something to save";
  std::sort(saveTimes.begin(), saveTimes.end());
  const microseconds saveTime = saveTimes[saveTimes.size() / 2];
  // A little past the save, so that the rounds reach the end of the exit too.
  const microseconds latest = saveTime * 3 / 2;

  std::mt19937 random(kSeed);
  std::uniform_int_distribution<long> delay(0, latest.count());
  Tally tally;
  for (int round = 1; round <= kRounds; ++round) {
    const microseconds wait(delay(random));
    folder.PutSettings(old);
    LinuxClock clock(folder);
    ASSERT_TRUE(clock.WaitUntilShown(kStartTimeout)) << "round " << round << "\n" << clock.Output();
    clock.Signal(SIGTERM);
    std::this_thread::sleep_for(wait);
    clock.Signal(SIGKILL);
    const std::optional<int> status = clock.WaitForExit(kExitTimeout);
    ASSERT_TRUE(status) << "round " << round;
    tally.endedBeforeTheKill += *status == 0;

    const std::string content = folder.Settings();
    if (content == old) {
      ++tally.old;
    } else if (content == saved) {
      ++tally.saved;
    } else {
      ++tally.other;
      ADD_FAILURE() << "round " << round << ", killed " << wait.count()
                    << " us after SIGTERM: the file is neither the old nor the new one. "
                    << SettingsFault(folder.SettingsFile()).value_or("") << "\n"
                    << content;
    }
    // A kill between making the new file and renaming it leaves that file; the next save
    // clears it away, so there is never more than one.
    const std::vector<std::string> left = NamesBesideTheHold(folder);
    if (left != kClockNames) ++tally.roundsWithAFileLeft;
    EXPECT_LE(left.size(), kClockNames.size() + 1) << "round " << round << ":" << Listing(left);
  }
  UndisturbedSave(folder);
  EXPECT_EQ(folder.Names(), kClockNames) << "an undisturbed save clears away what a kill left";

  std::cout << kRounds << " kills from 0 to " << latest.count() / 1000.0
            << " ms after SIGTERM (an undisturbed save takes " << saveTime.count() / 1000.0
            << " ms; seed " << kSeed << "): " << tally.old << " old file, " << tally.saved
            << " new file, " << tally.other << " other; " << tally.roundsWithAFileLeft
            << " left a temporary file beside it; " << kRounds - tally.endedBeforeTheKill
            << " died of the kill, " << tally.endedBeforeTheKill << " had ended before it\n";
  EXPECT_EQ(tally.old + tally.saved, kRounds);
  // The kills must have reached both sides of the replacement, or the test proved nothing.
  EXPECT_GT(tally.old, 0);
  EXPECT_GT(tally.saved, 0);
}

}  // namespace
}  // namespace faults
