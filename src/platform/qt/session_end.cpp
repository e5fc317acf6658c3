// SPDX-License-Identifier: MIT
#include "platform/qt/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <csignal>

namespace quorvel::qt {
namespace {

// Turns a signal or Qt's aboutToQuit into a single onEnd_ call. OnSignal writes to signalPipe, the
// notifier wakes on the other end, and Arrived drains the pipe. The handlers and signalPipe are
// process-wide, so only one SessionEnd may live at a time.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t signalPipe = -1;

extern "C" void OnSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up; nothing is lost.
  [[maybe_unused]] const ssize_t ignored = ::write(signalPipe, &byte, 1);
  errno = savedErrno;
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
  quitting_ = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                               [this] { Arrived(); });
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Arrived(); });
  // Set before the handlers go in, so OnSignal finds an open descriptor.
  signalPipe = pipe_[1];
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

SessionEnd::~SessionEnd() {
  QObject::disconnect(quitting_);
  // The handlers go before the pipe closes, or a late signal would write to a closed descriptor.
  for (int signal : kSignals) std::signal(signal, SIG_DFL);
  signalPipe = -1;
  notifier_.reset();
  for (int fd : pipe_) {
    if (fd >= 0) ::close(fd);
  }
}

void SessionEnd::Arrived() {
  char bytes[64];
  while (pipe_[0] >= 0 && ::read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  if (ended_) return;
  // Set before the call: if onEnd_ quits the application, aboutToQuit comes back here.
  ended_ = true;
  onEnd_();
}

}  // namespace quorvel::qt
