// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

// Xlib's own name for a connection, declared here so that headers the tests include stay
// free of Xlib's macros (None, Bool, Status...), which break GoogleTest's headers.
struct _XDisplay;

namespace e2e {

using XDisplay = ::_XDisplay;

struct DisplayCloser {
  void operator()(XDisplay* display) const noexcept;
};
using DisplayPtr = std::unique_ptr<XDisplay, DisplayCloser>;

// Opens a connection whose X errors are ignored instead of ending the process: Wine's windows
// come and go while we read them, so a BadWindow is an ordinary event here; the calls that
// failed tell so by their results. A connection that breaks (a compositor crashed and took its
// Xwayland along) fails every call from then on, and the test goes on to report it.
DisplayPtr OpenDisplay(const std::string& name);

}  // namespace e2e
