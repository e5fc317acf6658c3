// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "child_process.h"
#include "screen_image.h"
#include "temp_dir.h"
#include "x_display.h"
#include "x_input.h"

namespace e2e {

// The Wayland compositors whose Xwayland the clock is tried under.
enum class Compositor { kKwin, kWeston, kMutter, kSway };

std::string NameOf(Compositor compositor);
inline void PrintTo(Compositor compositor, std::ostream* out) { *out << NameOf(compositor); }

// A Wayland compositor drawing into a window of an X server through its X11 backend, so that
// what it composites can be read back from that server, and the Xwayland server it runs for X
// clients. sway has no such backend: it runs headless, as another user (it refuses root), and
// its output is read back with its screenshot tool. Once constructed, Xwayland accepts connections;
// throws, with the compositor's log, when it does not within half a minute. Ending it ends every
// process it started.
class NestedCompositor {
 public:
  NestedCompositor(Compositor which, const std::string& host_display, int width, int height);
  ~NestedCompositor() = default;
  NestedCompositor(const NestedCompositor&) = delete;
  NestedCompositor& operator=(const NestedCompositor&) = delete;

  const std::string& xwayland_display_name() const { return xwayland_name_; }
  // The harness's own connection to Xwayland.
  XDisplay* xwayland() const { return xwayland_.get(); }
  // What the compositor (and Xwayland) printed so far, for failure messages.
  std::string Log() const;
  // What it shows: the screen of `host`, which it draws into, or sway's own output.
  ScreenImage Capture(XDisplay* host) const;
  // Where pointer input is made so that it reaches X clients as a person's would: `host`, whose
  // input the compositor reads, or Xwayland itself where the compositor has no input (sway).
  XDisplay* InputDisplay(XDisplay* host) const;
  // Whether it still runs: Weston 10's shell has crashed on requests it mishandles.
  bool Running() const { return process_->Running(); }
  // Readies pointer input made on the host to reach where it is moved: Weston's x11 backend
  // follows the host pointer's motion rather than its place, so it goes to the far corner and
  // back to the origin first, where both agree.
  void AlignPointer(XInput& input, int width, int height) const;

 private:
  Compositor which_;
  TempDir folder_;  // its runtime folder, its settings, its log
  std::unique_ptr<ChildProcess> process_;
  std::string xwayland_name_;
  std::string wayland_name_;  // sway's socket, for its screenshot tool
  DisplayPtr xwayland_;       // declared after process_: closed before the compositor goes
};

}  // namespace e2e
