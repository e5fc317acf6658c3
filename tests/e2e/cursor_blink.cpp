// SPDX-License-Identifier: MIT
#include "cursor_blink.h"

#include <X11/Xlib.h>

#include <chrono>
#include <stdexcept>

#include "screen_image.h"

namespace e2e {

// Blinks a block in another window from its own thread: the constructor opens the connection and
// starts Run, which alternates filling and clearing until the destructor sets stop_, wakes it and
// joins.
CursorBlink::CursorBlink(const std::string& display_name, unsigned long window, const Rect& block,
                         uint32_t rgb)
    : display_(OpenDisplay(display_name)), window_(window), block_(block) {
  if (!display_) throw std::runtime_error("cannot open " + display_name + " for a cursor");
  pixel_ = PixelFor(display_.get(), rgb);
  thread_ = std::thread([this] { Run(); });
}

CursorBlink::~CursorBlink() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void CursorBlink::Run() {
  constexpr auto kHalfPeriod = std::chrono::milliseconds(500);
  XDisplay* display = display_.get();
  GC gc = XCreateGC(display, window_, 0, nullptr);
  XSetForeground(display, gc, pixel_);
  const auto width = static_cast<unsigned>(block_.width);
  const auto height = static_cast<unsigned>(block_.height);
  std::unique_lock<std::mutex> lock(mutex_);
  for (bool on = true; !stop_; on = !on) {
    if (on) {
      XFillRectangle(display, window_, gc, block_.x, block_.y, width, height);
    } else {
      // Restores the window's own background, not what was drawn there before; False asks for no
      // Expose events.
      XClearArea(display, window_, block_.x, block_.y, width, height, False);
    }
    XFlush(display);
    // The wait releases the mutex, letting the destructor set stop_, and its predicate ends the
    // pause at once instead of after 500 ms.
    wake_.wait_for(lock, kHalfPeriod, [this] { return stop_; });
  }
  // The GC goes with the connection.
}

}  // namespace e2e
