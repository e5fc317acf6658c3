// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "x_display.h"

namespace e2e {

// A managed window in one colour that asks the window manager to maximise it: the terminal a
// user keeps under the clock. Without a window manager it fills the screen by itself. Shown from
// construction (once the server has mapped it) to destruction.
class MaximisedWindow {
 public:
  MaximisedWindow(XDisplay* display, uint32_t rgb);
  ~MaximisedWindow();
  MaximisedWindow(const MaximisedWindow&) = delete;
  MaximisedWindow& operator=(const MaximisedWindow&) = delete;

  unsigned long id() const { return window_; }
  // The child of the root that holds it: the window manager's frame, or the window itself.
  unsigned long Frame() const;

 private:
  XDisplay* display_;
  unsigned long window_ = 0;
};

}  // namespace e2e
