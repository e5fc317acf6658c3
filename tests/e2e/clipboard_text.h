// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <thread>

#include "x_display.h"

namespace e2e {

// Text on the X server's CLIPBOARD, as a copy in another program leaves it, for the program
// under test to paste: a thread of its own answers every request for it until this goes.
class ClipboardText {
 public:
  ClipboardText(const std::string& display_name, std::string text);
  ~ClipboardText();
  ClipboardText(const ClipboardText&) = delete;
  ClipboardText& operator=(const ClipboardText&) = delete;

 private:
  void Serve();

  DisplayPtr display_;  // used by the serving thread alone once it runs
  unsigned long window_ = 0;
  std::string text_;
  int stop_[2] = {-1, -1};  // a pipe: a byte in it ends the thread
  std::thread server_;
};

}  // namespace e2e
