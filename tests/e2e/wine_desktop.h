#pragma once

#include <memory>
#include <string>

#include "wine_prefix.h"
#include "xvfb_session.h"

namespace e2e {

// The X server and the Wine prefix that every run of the clock in this test process shares.
class WineDesktop {
 public:
  WineDesktop();
  ~WineDesktop();
  WineDesktop(const WineDesktop&) = delete;
  WineDesktop& operator=(const WineDesktop&) = delete;

  XDisplay* display() const { return xvfb_.display(); }
  const WinePrefix& prefix() const { return *prefix_; }

 private:
  XvfbSession xvfb_;
  std::unique_ptr<WinePrefix> prefix_;  // goes before the X server
};

// Made on first use (it takes a while: a new prefix), gone when the test program ends.
// Throws, with the reason, when it cannot be made; later calls throw the same reason at once.
WineDesktop& SharedWineDesktop();

// The desktop colour the root shows behind the clock.
constexpr unsigned kDesktopColour = 0x2E5E8C;

}  // namespace e2e
