// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "clock_run.h"
#include "program_under_test.h"
#include "screen_image.h"

namespace e2e {

// Every test of the running clock starts here: without the program there is nothing to test,
// and that must show as a failure rather than a quiet skip.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override;
  virtual Program program() const = 0;
  const ProgramTraits& traits() const { return TraitsOf(program()); }
};

// With QUORVEL_E2E_SHOTS naming a folder, saves `image` there as <test>-<moment>.png, for a
// person to look at what the test saw.
void SaveShot(const ScreenImage& image, const std::string& moment);

// Which parts of the clock should show.
struct Expected {
  std::array<bool, kCharacterCount> characters{true, true, true, true, true, true, true, true};
  bool background = true;
};

constexpr std::chrono::seconds kStartTimeout(60);

// Waits until every part that should show is viewable at its place, a character with a
// non-empty shape. Wine takes seconds to start, so this, not the moment we launched it, is
// when the clock has started. Once as many windows are viewable as should be, it waits only a
// few seconds more for the rest, so that a misplaced window is reported soon; false when not
// even that many showed within kStartTimeout. `last` keeps the last reading either way.
bool WaitUntilShown(const ClockRun& run, const Places& places, const Expected& expected,
                    ClockWindows& last);

// A screenshot with the windows as they were while it was taken: the seconds glyphs change
// under our feet, so the windows are read before and after, until both readings agree.
void CaptureSteady(const ClockRun& run, const Places& places, ScreenImage& image,
                   ClockWindows& windows);

std::string Hex(uint32_t rgb);

}  // namespace e2e
