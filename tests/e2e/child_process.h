// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A user and group to run a child as.
struct UserIds {
  uid_t uid = 0;
  gid_t gid = 0;
};

struct SpawnOptions {
  std::vector<std::string> argv;  // argv[0] is looked up in PATH
  std::vector<std::string>
      extra_env;  // "NAME=value", added to (or replacing in) our own environment
  std::filesystem::path working_dir;  // empty: stay where we are
  std::filesystem::path output_file;  // stdout and stderr go here; empty: discarded
  int inherit_fd = -1;                // one descriptor the child keeps open (Xvfb's -displayfd)
  std::optional<UserIds> user;        // empty: ours
};

// A child running in a process group of its own, so that everything it starts goes with it:
// the destructor terminates the whole group and reaps the child.
class ChildProcess {
 public:
  explicit ChildProcess(const SpawnOptions& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;

  pid_t pid() const { return pid_; }
  // The exit status (or 128 + signal) once the child has ended within the timeout.
  std::optional<int> WaitFor(std::chrono::milliseconds timeout);
  bool Running();
  // Terminates the group politely, then by force, and reaps the child.
  void Stop() noexcept;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct RunResult {
  std::optional<int> exit_code;  // empty: it did not end in time and was stopped
  std::string output;            // stdout and stderr together
};

// Runs a command to its end. Output goes through a file rather than a pipe because a Wine
// command leaves a wineserver behind that would keep a pipe open long after the command ended.
RunResult RunCommand(SpawnOptions options, std::chrono::milliseconds timeout);

std::string DescribeCommand(const std::vector<std::string>& argv);

}  // namespace e2e
