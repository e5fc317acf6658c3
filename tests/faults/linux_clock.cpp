// SPDX-License-Identifier: MIT
#include "linux_clock.h"

#include <signal.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "xvfb_session.h"

namespace faults {
namespace {

// Runs the clock program as a child process on a virtual X display and observes it from outside.
// The constructor builds the command line and environment, clears the old output file and starts
// the child; the waiting methods then poll, one the display's top-level windows, the other the
// process status. Every run in a test process shares one display, so windows are told apart by the
// pid of the process that owns them.
constexpr int kShownWindows = 9;

// The function-local static starts the display at the first call and keeps it until the test
// process exits, so later runs skip that cost.
const e2e::XvfbSession& SharedXvfb() {
  static const auto session = std::make_unique<e2e::XvfbSession>(1280, 1024);
  return *session;
}

e2e::SpawnOptions ClockCommand(const ClockFolder& folder, const std::vector<std::string>& wrapper,
                               const std::filesystem::path& output) {
  e2e::SpawnOptions options;
  // The wrapper's words come first: {"prlimit", "--fsize=900"} gives prlimit --fsize=900
  // <App>/quorvel. With an empty wrapper the program itself is argv[0].
  options.argv = wrapper;
  options.argv.push_back((folder.App() / "quorvel").string());
  // A home of its own keeps the run quiet and leaves the caller's caches alone.
  options.extra_env = {"DISPLAY=" + SharedXvfb().display_name(), "HOME=" + folder.Home().string(),
                       "XDG_RUNTIME_DIR=" + folder.Home().string(),
                       "XDG_CACHE_HOME=" + (folder.Home() / ".cache").string(),
                       "XDG_CONFIG_HOME=" + (folder.Home() / ".config").string()};
  options.working_dir = folder.Home();
  options.output_file = output;
  return options;
}

// The child appends to its output file: each run starts with none.
std::filesystem::path FreshFile(const std::filesystem::path& path) {
  std::filesystem::remove(path);
  return path;
}

}  // namespace

// Members are initialised in the order the header declares them, output_ before process_.
// ClockCommand reads output_, and the old file must be gone before the child opens it, so that
// order must stay.
LinuxClock::LinuxClock(const ClockFolder& folder, const std::vector<std::string>& wrapper)
    : output_(FreshFile(folder.Home().parent_path() / "output.txt")),
      process_(ClockCommand(folder, wrapper, output_)) {}

bool LinuxClock::WaitUntilShown(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // A child that dies while starting ends the wait at once instead of using up the whole timeout.
  while (std::chrono::steady_clock::now() < deadline && process_.Running()) {
    int shown = 0;
    for (const e2e::TopLevel& window : e2e::ReadTopLevels(SharedXvfb().display()))
      shown += window.viewable && window.pid == process_.pid();
    if (shown >= kShownWindows) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

std::vector<e2e::Shape> LinuxClock::ShownShapes() const {
  std::vector<e2e::Shape> shapes;
  for (const e2e::TopLevel& window : e2e::ReadTopLevels(SharedXvfb().display())) {
    if (window.viewable && window.pid == process_.pid()) shapes.push_back(window.shape);
  }
  return shapes;
}

void LinuxClock::Signal(int signal) { ::kill(process_.pid(), signal); }

std::optional<int> LinuxClock::WaitForExit(std::chrono::milliseconds timeout) {
  // Polled finely here: the kill test times the exit from the moment it asked for it.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // The status is checked before the deadline, so even a zero timeout notices a child that has
    // already ended.
    if (const std::optional<int> status = process_.WaitFor(std::chrono::milliseconds(0)))
      return status;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

std::string LinuxClock::Output() const {
  std::ifstream in(output_);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace faults
