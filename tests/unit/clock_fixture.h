// SPDX-License-Identifier: MIT
// A clock started on the headless toolkit, with helpers to reach its windows.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "clock/clock.h"
#include "clock/context_menu.h"
#include "clock/host_window.h"
#include "clock/tick_timer.h"
#include "core/time_text.h"
#include "platform/headless/headless_toolkit.h"

namespace quorvel::testing {

class ClockTest : public ::testing::Test {
 protected:
  // Starts the clock with whatever the test stored in the headless settings file.
  void Start();

  quorvel::Character& Character(int position) { return clock->character(position); }
  headless::HeadlessWindow& CharacterOnScreen(int position);
  headless::HeadlessWindow& SquareOnScreen();
  quorvel::TickTimer& TickTimer() { return clock->tickTimer(); }
  // The text each character shows, in order.
  TimeCharacters ShownTexts();
  // The system timer the clock's ticks come from.
  headless::HeadlessTimer& SystemTimer();
  // The position of a character window, -1 for none of the eight.
  int PositionOf(const headless::HeadlessWindow* window);
  // Fires one tick of the clock timer; fails the test if the timer is stopped.
  void Tick();

  headless::HeadlessToolkit toolkit;
  std::unique_ptr<Clock> clock;
};

}  // namespace quorvel::testing
