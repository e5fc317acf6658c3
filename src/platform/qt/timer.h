// The clock's timer on a QTimer.
#pragma once

#include <QTimer>

#include "platform/platform.h"

namespace quorvel::qt {

class QtTimer : public Timer {
 public:
  QtTimer(int intervalMs, bool enabled, TimerEvents& events);

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;

 private:
  bool enabled_ = false;
  QTimer timer_;
};

}  // namespace quorvel::qt
