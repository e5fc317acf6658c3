// SPDX-License-Identifier: MIT
#include "unit/clock_fixture.h"

namespace quorvel::testing {

// Starts a clock on the headless toolkit and lets tests reach the windows and timer behind it.
// Start must run first, since the other helpers go through the clock it creates.
void ClockTest::Start() {
  clock = std::make_unique<Clock>(toolkit);
  clock->Start();
}

headless::HeadlessWindow& ClockTest::CharacterOnScreen(int position) {
  // The cast is unchecked; it holds because the clock was built on the headless toolkit.
  return static_cast<headless::HeadlessWindow&>(clock->characterWindow(position));
}

headless::HeadlessWindow& ClockTest::SquareOnScreen() {
  return static_cast<headless::HeadlessWindow&>(clock->square());
}

headless::HeadlessTimer& ClockTest::SystemTimer() {
  return static_cast<headless::HeadlessTimer&>(TickTimer().wallClockTimer());
}

int ClockTest::PositionOf(const headless::HeadlessWindow* window) {
  for (int i = 0; i < kCharacterCount; ++i) {
    if (&CharacterOnScreen(i) == window) return i;
  }
  return -1;
}

TimeCharacters ClockTest::ShownTexts() {
  TimeCharacters texts;
  for (int i = 0; i < kCharacterCount; ++i) texts[i] = Character(i).shownText;
  return texts;
}

// A failed ASSERT returns from Tick only; the calling test carries on.
void ClockTest::Tick() { ASSERT_TRUE(SystemTimer().Fire()) << "the clock timer is stopped"; }

}  // namespace quorvel::testing
