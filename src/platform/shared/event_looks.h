// SPDX-License-Identifier: MIT
// When DoEvents looks for events: whenever the program's own operations may have queued some,
// and otherwise at most once a millisecond. The clock lets events run 16 times a pass and once
// per scanned row, nearly always with nothing queued, and a look costs a round trip to the
// window system (the wineserver under Wine) or a poll of every event source. Input and messages
// from outside the program are then handled at most a millisecond later, which is the same as
// their arriving that much later. No OS header: both backends use it.
#pragma once

#include <chrono>

namespace quorvel {

class EventLooks {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kInterval = std::chrono::milliseconds(1);

  // The program did something that may have queued events of its own.
  void OwnEventsQueued() { ownEvents_ = true; }
  bool Due(Clock::time_point now) const {
    return ownEvents_ || !looked_ || now - lastLook_ >= kInterval;
  }
  // A look dispatched everything that was queued.
  void Looked(Clock::time_point now) {
    ownEvents_ = false;
    looked_ = true;
    lastLook_ = now;
  }

 private:
  bool ownEvents_ = false;
  bool looked_ = false;
  Clock::time_point lastLook_;
};

}  // namespace quorvel
