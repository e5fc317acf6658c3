// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <thread>

namespace e2e {

// Asks `ready` again and again until it says yes or the time is up; true when it said yes.
template <typename Predicate>
bool PollUntil(std::chrono::milliseconds timeout, Predicate&& ready,
               std::chrono::milliseconds interval = std::chrono::milliseconds(100)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (ready()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(interval);
  }
}

}  // namespace e2e
