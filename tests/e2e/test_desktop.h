// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <string>

#include "wine_prefix.h"
#include "xvfb_session.h"

namespace e2e {

// The X server that every run of the clock in this test process shares, and the Wine prefix
// that the Windows program's runs share, made when the first of them needs it. With
// QUORVEL_E2E_WINDOW_MANAGER naming one (a command line, e.g. openbox), a window manager runs on
// the server; with QUORVEL_E2E_COMPOSITING set as well, it must also start compositing.
class TestDesktop {
 public:
  TestDesktop();
  ~TestDesktop();
  TestDesktop(const TestDesktop&) = delete;
  TestDesktop& operator=(const TestDesktop&) = delete;

  XDisplay* display() const { return xvfb_.display(); }
  const std::string& display_name() const { return xvfb_.display_name(); }
  // Ends the X server under whatever still runs on it, with `signal`, as a session that ends
  // takes its server away; for a desktop of a test's own.
  void EndServer(int signal);
  // Throws, with the reason, when the prefix cannot be made; later calls throw the same at once.
  const WinePrefix& wine();
  // A prefix of its own whose screen has `dpi` dots per inch (96 is the shared one), made on
  // first use and kept for the rest of the tests.
  const WinePrefix& wine(int dpi);

 private:
  XvfbSession xvfb_;
  std::unique_ptr<ChildProcess> window_manager_;  // these go before the X server
  std::unique_ptr<WinePrefix> prefix_;
  std::string prefix_failure_;
  std::map<int, std::unique_ptr<WinePrefix>> prefix_at_dpi_;
};

// Made on first use, gone when the test program ends. Throws, with the reason, when it cannot
// be made; later calls throw the same reason at once.
TestDesktop& SharedDesktop();

// The desktop colour the root shows behind the clock.
constexpr unsigned kDesktopColour = 0x2E5E8C;

}  // namespace e2e
