// SPDX-License-Identifier: MIT
#include "nested_compositor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

constexpr auto kStartTimeout = std::chrono::seconds(30);

std::filesystem::path FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  throw std::runtime_error(program + " is not on PATH");
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Weston names the display it listens on before Xwayland has started: Weston starts it for the
// first client.
std::string WestonDisplay(const std::string& log) {
  const std::string marker = "xserver listening on display ";
  const size_t at = log.find(marker);
  if (at == std::string::npos) return {};
  const size_t end = log.find('\n', at);
  if (end == std::string::npos) return {};
  return log.substr(at + marker.size(), end - at - marker.size());
}

}  // namespace

std::string NameOf(Compositor compositor) {
  return compositor == Compositor::kKwin ? "kwin" : "weston";
}

NestedCompositor::NestedCompositor(Compositor which, const std::string& host_display, int width,
                                   int height)
    : which_(which), folder_("quorvel-e2e-compositor-") {
  const auto runtime = folder_.path() / "runtime";
  const auto config = folder_.path() / "config";
  std::filesystem::create_directories(runtime);
  std::filesystem::create_directories(config);
  // Wayland insists on a runtime folder that only its user can enter.
  if (chmod(runtime.c_str(), 0700) != 0)
    throw std::runtime_error("cannot make the runtime folder private");
  const auto display_file = folder_.path() / "xwayland-display";

  SpawnOptions options;
  options.extra_env = {"DISPLAY=" + host_display,
                       "XDG_RUNTIME_DIR=" + runtime.string(),
                       "XDG_CONFIG_HOME=" + config.string(),
                       "XDG_DATA_HOME=" + (folder_.path() / "data").string(),
                       "XDG_CACHE_HOME=" + (folder_.path() / "cache").string(),
                       "WAYLAND_DISPLAY=",
                       "QT_QPA_PLATFORM="};
  options.output_file = folder_.path() / "log.txt";
  const std::string size[] = {std::to_string(width), std::to_string(height)};
  if (which == Compositor::kKwin) {
    // The installed binary carries a file capability that keeps it from starting here; a copy
    // does not carry it.
    const auto kwin = folder_.path() / "kwin_wayland";
    std::filesystem::copy_file(FindOnPath("kwin_wayland"), kwin);
    // kwin starts the applications it is given once Xwayland is ready, with DISPLAY naming it.
    const std::string tell = "sh -c 'echo \"$DISPLAY\" > \"" + display_file.string() +
                             ".part\" && mv \"" + display_file.string() + ".part\" \"" +
                             display_file.string() + "\"'";
    options.argv = {"dbus-run-session", "--",
                    kwin.string(),      "--x11-display",
                    host_display,       "--xwayland",
                    "--socket",         "wayland-e2e",
                    "--width",          size[0],
                    "--height",         size[1],
                    "--no-lockscreen",  "--no-global-shortcuts",
                    "--no-kactivities", tell};
  } else {
    // No panel: nothing of the shell's own over the clock.
    std::ofstream ini(config / "weston.ini");
    ini << "[core]\nidle-time=0\n[shell]\npanel-position=none\n";
    if (!ini) throw std::runtime_error("cannot write weston.ini");
    options.argv = {"weston",
                    "--backend=x11-backend.so",
                    "--xwayland",
                    "--socket=wayland-e2e",
                    "--width=" + size[0],
                    "--height=" + size[1]};
  }
  process_ = std::make_unique<ChildProcess>(options);

  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(NameOf(which_) + " " + why + "; it said:\n" + Log());
  };
  while (xwayland_name_.empty()) {
    if (const auto status = process_->WaitFor(std::chrono::milliseconds(0)))
      fail("ended with status " + std::to_string(*status) +
           (*status == 127 ? " (not found on PATH)" : "") + " before Xwayland was up");
    if (std::chrono::steady_clock::now() >= deadline) fail("did not start Xwayland in time");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::string name = which == Compositor::kKwin ? ReadFile(display_file) : WestonDisplay(Log());
    while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
    xwayland_name_ = name;
  }
  while (!(xwayland_ = OpenDisplay(xwayland_name_))) {
    if (std::chrono::steady_clock::now() >= deadline)
      fail("started Xwayland on " + xwayland_name_ + ", which does not accept connections");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

std::string NestedCompositor::Log() const { return ReadFile(folder_.path() / "log.txt"); }

void NestedCompositor::AlignPointer(XInput& input, int width, int height) const {
  if (which_ != Compositor::kWeston) return;
  // Each move is a motion event of its own for the backend to follow.
  constexpr auto kBetweenMoves = std::chrono::milliseconds(100);
  input.MoveTo(Point{width - 1, height - 1});
  std::this_thread::sleep_for(kBetweenMoves);
  input.MoveTo(Point{0, 0});
  std::this_thread::sleep_for(kBetweenMoves);
}

}  // namespace e2e
