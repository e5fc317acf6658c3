#include "unit/clock_fixture.h"

namespace quorvel::testing {

void ClockTest::Start() {
  clock = std::make_unique<Clock>(toolkit);
  clock->Start();
}

headless::HeadlessWindow& ClockTest::CharacterOnScreen(int position) {
  return static_cast<headless::HeadlessWindow&>(Character(position).window());
}

headless::HeadlessWindow& ClockTest::SquareOnScreen() {
  return static_cast<headless::HeadlessWindow&>(clock->background().window());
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

void ClockTest::Tick() { ASSERT_TRUE(SystemTimer().Fire()) << "the clock timer is stopped"; }

}  // namespace quorvel::testing
