// SPDX-License-Identifier: MIT
// The clock's wall-clock timer on a timerfd, watched by the Qt event loop; on a Qt timer where
// the system gives the program no timerfd.
#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <memory>

#include "platform/platform.h"

namespace quorvel::qt {

class QtTimer : public WallClockTimer {
 public:
  explicit QtTimer(TimerEvents& events);
  ~QtTimer() override;
  QtTimer(const QtTimer&) = delete;
  QtTimer& operator=(const QtTimer&) = delete;

  void StartAt(WallClockMs due) override;
  void Stop() override;

 private:
  void Expired();
  void Fire();

  TimerEvents& events_;
  int fd_ = -1;
  bool running_ = false;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::unique_ptr<QTimer> spanTimer_;  // only without a timerfd
};

}  // namespace quorvel::qt
