// SPDX-License-Identifier: MIT
// Modal work (a dialog, a menu, a message box) holds the ticks while it runs: they stop when
// the pause begins and start again, with a full new interval, when it ends, whatever came of it.
#pragma once

#include "clock/tick_timer.h"

namespace quorvel {

class TickPause {
 public:
  explicit TickPause(TickTimer& timer) : timer_(timer) { timer_.SetEnabled(false); }
  // A clock that ended inside the pause stays stopped: the timer refuses to start again.
  ~TickPause() { timer_.SetEnabled(true); }
  TickPause(const TickPause&) = delete;
  TickPause& operator=(const TickPause&) = delete;

 private:
  TickTimer& timer_;
};

}  // namespace quorvel
