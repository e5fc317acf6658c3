#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "clock_layout.h"
#include "temp_dir.h"
#include "wine_desktop.h"
#include "x_windows.h"

namespace e2e {

// The program under test, as CMake was told where to find it.
std::filesystem::path QuorvelExe();

// The program's windows matched to what they show, by where they stand.
struct ClockWindows {
  std::vector<TopLevel> all;  // bottom of the stack first
  std::array<std::optional<size_t>, kCharacterCount> character;  // indexes into `all`
  std::optional<size_t> background;
  std::vector<size_t> unmatched;

  const TopLevel* Character(int index) const { return character[index] ? &all[*character[index]] : nullptr; }
  const TopLevel* Background() const { return background ? &all[*background] : nullptr; }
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

// One run of Quorvel.exe in the shared prefix, from a folder of its own that holds only the
// program and, when given, its Quorvel.ini. Ending the run ends every Windows process of the prefix.
class ClockRun {
 public:
  ClockRun(const WineDesktop& desktop, const std::optional<std::string>& settings_file);
  ~ClockRun();
  ClockRun(const ClockRun&) = delete;
  ClockRun& operator=(const ClockRun&) = delete;

  // Wine gives every Win32 top-level window an X window with WM_CLASS "quorvel.exe" (its
  // _NET_WM_PID is the pid we started), among them a 1x1 "Default IME" window that never
  // maps; Wine's explorer.exe has 1x1 windows of its own. So the program's windows are
  // those with that WM_CLASS that are larger than 1x1.
  std::vector<TopLevel> ProgramWindows() const;
  ClockWindows Read(const Places& places) const { return MatchWindows(ProgramWindows(), places); }
  ClockWindows Read(const ClockIds& ids) const { return MatchWindows(ProgramWindows(), ids); }

  // The folder the program runs in, where it keeps its Quorvel.ini.
  std::filesystem::path AppFolder() const { return folder_.path() / "app"; }
  std::filesystem::path SettingsFile() const { return AppFolder() / "Quorvel.ini"; }
  // The program's exit status once it has ended within the timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout) { return process_->WaitFor(timeout); }

  std::chrono::steady_clock::duration Age() const { return std::chrono::steady_clock::now() - started_; }
  bool Running() { return process_->Running(); }
  // What Wine printed so far, for failure messages.
  std::string Output() const;

 private:
  const WineDesktop& desktop_;
  TempDir folder_;
  std::unique_ptr<ChildProcess> process_;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace e2e
