// SPDX-License-Identifier: MIT
// The toolkit on Win32, as the program's main makes and runs it. What it provides and leaves out
// is in win32_toolkit.h; no Windows header comes with this one.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace quorvel::win32 {

// A toolkit whose program runs on the system's message loop.
class MessageLoopToolkit : public Toolkit {
 public:
  // Dispatches events until the program ends; returns its exit code.
  virtual int RunMessageLoop() = 0;
};

// The toolkit of the program's own module; one per program.
std::unique_ptr<MessageLoopToolkit> NewToolkit();

}  // namespace quorvel::win32
