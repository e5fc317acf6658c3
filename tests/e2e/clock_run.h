// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "clock_layout.h"
#include "program_under_test.h"
#include "temp_dir.h"
#include "test_desktop.h"
#include "x_windows.h"

namespace e2e {

// The program's windows matched to what they show, by where they stand.
struct ClockWindows {
  std::vector<TopLevel> all;                                     // bottom of the stack first
  std::array<std::optional<size_t>, kCharacterCount> character;  // indexes into `all`
  std::optional<size_t> background;
  std::vector<size_t> unmatched;

  // Pointers into `all`: a reading that is about to go would leave them dangling.
  const TopLevel* Character(int index) const& {
    return character[index] ? &all[*character[index]] : nullptr;
  }
  const TopLevel* Background() const& { return background ? &all[*background] : nullptr; }
  const TopLevel* Character(int index) const&& = delete;
  const TopLevel* Background() const&& = delete;
};

// Sorts windows onto the places they are expected at (within kPositionTolerance).
ClockWindows MatchWindows(std::vector<TopLevel> windows, const Places& places);

// The X windows of the clock's nine parts, once told apart by their places: they keep their
// ids when they move, so a moved clock is still read correctly.
struct ClockIds {
  std::array<unsigned long, kCharacterCount> characters{};
  unsigned long background = 0;
};
ClockWindows MatchWindows(std::vector<TopLevel> windows, const ClockIds& ids);

// What a run finds in its folder, and as whom it runs.
struct RunOptions {
  std::optional<std::string> settings_file;  // written byte for byte as Quorvel.ini
  // Then called with the program's folder, to put there what a plain file cannot be.
  std::function<void(const std::filesystem::path& app)> prepare;
  // The Linux program only (Wine keeps its prefix to its owner): another user, whose folder
  // is then open to anyone.
  std::optional<UserIds> user;
  // Called with where the program would save when its own folder cannot be written (its folder
  // is there and empty), to put there what the test needs.
  std::function<void(const std::filesystem::path& user_settings_file)> prepare_user;
  // The Windows program only: the screen's resolution, from a Wine prefix of its own.
  int dpi = 96;
  // The Linux program only: "NAME=value" added to its environment.
  std::vector<std::string> environment = {};
};

// One run of a program from a folder of its own that holds only the program and, when given,
// its Quorvel.ini. Ending the run ends the program (for the Windows one, every Windows process
// of the prefix).
class ClockRun {
 public:
  ClockRun(TestDesktop& desktop, Program program, const std::optional<std::string>& settings_file)
      : ClockRun(desktop, program, RunOptions{settings_file, nullptr, std::nullopt, nullptr}) {}
  ClockRun(TestDesktop& desktop, Program program, const RunOptions& options);
  ~ClockRun();
  ClockRun(const ClockRun&) = delete;
  ClockRun& operator=(const ClockRun&) = delete;

  // The program's windows are those of its class that are larger than 1x1: Wine gives every
  // Win32 top-level window an X window, among them a 1x1 "Default IME" window that never maps,
  // and Qt keeps a 1x1 window of its own for the application.
  std::vector<TopLevel> ProgramWindows() const;
  ClockWindows Read(const Places& places) const { return MatchWindows(ProgramWindows(), places); }
  ClockWindows Read(const ClockIds& ids) const { return MatchWindows(ProgramWindows(), ids); }

  Program program() const { return program_; }
  // The folder the program runs in, where it keeps its Quorvel.ini.
  std::filesystem::path AppFolder() const { return folder_.path() / "app"; }
  std::filesystem::path SettingsFile() const { return AppFolder() / "Quorvel.ini"; }
  // Where the program saves when its own folder cannot be written: a folder of this run's for
  // the Linux program (XDG_CONFIG_HOME), the prefix user's %APPDATA% for the Windows one (emptied
  // as each run starts).
  std::filesystem::path UserSettingsFile() const;
  // The program's exit status once it has ended within the timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout) {
    return process_->WaitFor(timeout);
  }
  // To the program itself (for the Windows one, to Wine's loader).
  void Signal(int signal) const;

  std::chrono::steady_clock::duration Age() const {
    return std::chrono::steady_clock::now() - started_;
  }
  bool Running() { return process_->Running(); }
  // The same program started once more, from the same folder and with the same environment,
  // its output going to a file of its own.
  ChildProcess StartAgain() const;
  // What the program (and Wine) printed so far, for failure messages.
  std::string Output() const;
  // What the last StartAgain printed.
  std::string SecondStartOutput() const;

 private:
  TestDesktop& desktop_;
  SpawnOptions spawned_;  // how the program was started
  Program program_;
  const WinePrefix* wine_ = nullptr;
  TempDir folder_;
  std::unique_ptr<ChildProcess> process_;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace e2e
