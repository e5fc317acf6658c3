// SPDX-License-Identifier: MIT
#include "xvfb_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

// Closes a pipe end on every way out of the constructor.
struct Fd {
  // Negative means there is nothing to close. The constructor sets this after closing the write
  // end itself, which keeps the number from being closed twice.
  int fd = -1;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

// Xvfb writes the display number it chose, then a newline, once it listens.
std::string ReadDisplayNumber(int fd, ChildProcess& server, std::chrono::seconds timeout) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (text.find('\n') == std::string::npos) {
    if (std::chrono::steady_clock::now() >= deadline)
      throw std::runtime_error("Xvfb did not report its display in time");
    // Asked on each round without waiting, so that a server that fails to start is reported at
    // once and not after the full timeout.
    if (const auto status = server.WaitFor(std::chrono::milliseconds(0))) {
      throw std::runtime_error("Xvfb ended with status " + std::to_string(*status) +
                               (*status == 127 ? " (not found on PATH)" : "") +
                               " before reporting its display");
    }
    pollfd p{fd, POLLIN, 0};
    // The 100 ms limit brings the loop back to the deadline and exit checks while the pipe is
    // silent.
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) continue;
    text.append(buffer, static_cast<size_t>(n));
  }
  // The number may arrive in pieces, so it is cut only once the newline is there: "99\n" becomes
  // ":99".
  text.erase(text.find('\n'));
  if (text.empty()) throw std::runtime_error("Xvfb reported an empty display number");
  return ":" + text;
}

}  // namespace

XvfbSession::XvfbSession(int width, int height) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
  Fd read_end{ends[0]};
  Fd write_end{ends[1]};

  SpawnOptions options;
  options.argv = {
      "Xvfb",    "-displayfd", std::to_string(write_end.fd),
      "-screen", "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
      "-dpi",    "96",         "-nolisten",
      "tcp",     "-noreset"};
  options.inherit_fd = write_end.fd;
  server_ = std::make_unique<ChildProcess>(options);
  // Only the server should hold the write end now; a copy kept open here would hide the end of
  // file when the server dies.
  close(write_end.fd);
  write_end.fd = -1;

  display_name_ = ReadDisplayNumber(read_end.fd, *server_, std::chrono::seconds(30));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!(display_ = OpenDisplay(display_name_))) {
    if (std::chrono::steady_clock::now() >= deadline) {
      throw std::runtime_error("Xvfb on " + display_name_ + " does not accept connections");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void XvfbSession::End(int signal) {
  // Closed while the server still runs, since afterwards Xlib would be dealing with a broken
  // connection.
  display_.reset();
  ::kill(server_->pid(), signal);
  if (!server_->WaitFor(std::chrono::seconds(30)))
    throw std::runtime_error("Xvfb on " + display_name_ + " did not end");
}

}  // namespace e2e
