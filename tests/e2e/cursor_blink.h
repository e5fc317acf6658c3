// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "x_display.h"
#include "x_windows.h"

namespace e2e {

// A terminal's text cursor: a block of a window that goes on and off twice a second, as most
// terminals blink theirs, drawn by a thread of its own through a connection of its own. A
// compositor shows each change at its next frame: the desktop around the clock is not still.
// Must go before the window does.
class CursorBlink {
 public:
  CursorBlink(const std::string& display_name, unsigned long window, const Rect& block,
              uint32_t rgb);
  ~CursorBlink();
  CursorBlink(const CursorBlink&) = delete;
  CursorBlink& operator=(const CursorBlink&) = delete;

 private:
  void Run();

  DisplayPtr display_;  // the thread's alone while it runs
  unsigned long window_;
  Rect block_;
  unsigned long pixel_ = 0;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace e2e
