// The clock's wall-clock timer on a timerfd, watched by the Qt event loop.
#pragma once

#include <QSocketNotifier>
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

  TimerEvents& events_;
  int fd_ = -1;
  bool running_ = false;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace quorvel::qt
