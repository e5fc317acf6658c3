// The clock's timer on a QTimer.
#pragma once

#include <QTimer>

#include "platform/platform.h"

namespace quorvel::qt {

class QtTimer : public Timer {
 public:
  QtTimer(int intervalMs, bool enabled, TimerEvents& events);

  int Interval() const override { return interval_; }
  void SetInterval(int milliseconds) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;

 private:
  int interval_;
  bool enabled_ = false;
  QTimer timer_;
};

}  // namespace quorvel::qt
