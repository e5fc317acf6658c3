// SPDX-License-Identifier: MIT
// Hears of the end: SIGTERM, SIGINT and SIGHUP, and the desktop session ending (the session
// manager's "die", on which Qt quits its event loop). Signals reach the event loop through a
// pipe, so the handler itself does nothing but write a byte.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace quorvel::qt {

class SessionEnd {
 public:
  // Runs onEnd once, on the event loop, the first time any of them comes; later ones are
  // dropped, so a second signal cannot start a second exit while the first one saves.
  explicit SessionEnd(std::function<void()> onEnd);
  ~SessionEnd();
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

 private:
  void Arrived();

  std::function<void()> onEnd_;
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  QMetaObject::Connection quitting_;
  bool ended_ = false;
};

}  // namespace quorvel::qt
