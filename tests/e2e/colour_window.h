// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "x_display.h"
#include "x_windows.h"

namespace e2e {

// An unmanaged window in one colour, shown from construction to destruction: something for a
// window above it to let through, whose colour can change under it.
class ColourWindow {
 public:
  ColourWindow(XDisplay* display, const Rect& area, uint32_t rgb);
  ~ColourWindow();
  ColourWindow(const ColourWindow&) = delete;
  ColourWindow& operator=(const ColourWindow&) = delete;

  unsigned long id() const { return window_; }
  // Repaints it in another colour, and waits until the server has done so.
  void Fill(uint32_t rgb);

 private:
  XDisplay* display_;
  unsigned long window_ = 0;
};

}  // namespace e2e
