// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "clock_folder.h"
#include "x_windows.h"

namespace faults {

// One run of the Linux program from its folder, on an Xvfb shared by every test of the
// executable. `wrapper` goes before the program on the command line (setpriv, prlimit); it
// must end by executing the program, so that the child's pid is the clock's.
class LinuxClock {
 public:
  explicit LinuxClock(const ClockFolder& folder, const std::vector<std::string>& wrapper = {});

  // True once the eight characters and the square are shown: the clock has started and hears
  // signals.
  bool WaitUntilShown(std::chrono::milliseconds timeout);
  // The shapes of its shown windows, bottom of the stack first: they change with the time.
  std::vector<e2e::Shape> ShownShapes() const;
  pid_t Pid() const { return process_.pid(); }
  void Signal(int signal);
  // The exit status, or 128 + the signal that ended it, once it ended within the timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  // What the program printed, for failure messages and the silence checks.
  std::string Output() const;

 private:
  std::filesystem::path output_;
  e2e::ChildProcess process_;
};

constexpr std::chrono::seconds kStartTimeout(20);
constexpr std::chrono::seconds kExitTimeout(10);

}  // namespace faults
