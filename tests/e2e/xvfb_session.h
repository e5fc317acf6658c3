// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "child_process.h"
#include "x_display.h"

namespace e2e {

// A private X server on a display number it picks itself, up and accepting connections once
// constructed.
class XvfbSession {
 public:
  XvfbSession(int width, int height);
  ~XvfbSession() = default;
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  const std::string& display_name() const { return display_name_; }
  // The harness's own connection to it; none once the server has ended.
  XDisplay* display() const { return display_.get(); }
  // Ends the server with `signal` and waits until it is gone. The harness's connection is closed
  // first: Xlib ends a program whose server goes away under it.
  void End(int signal);

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_name_;
  DisplayPtr display_;  // declared after server_: closed before the server goes
};

}  // namespace e2e
