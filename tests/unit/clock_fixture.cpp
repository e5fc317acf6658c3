#include "unit/clock_fixture.h"

namespace quorvel::testing {

void ClockTest::Start() {
  program = std::make_unique<Program>(toolkit);
  program->Start();
}

fake::FakeWindow& ClockTest::CharacterWindow(int index) {
  return static_cast<fake::FakeWindow&>(Character(index).window());
}

fake::FakeWindow& ClockTest::BackgroundWindow() {
  return static_cast<fake::FakeWindow&>(program->frmBG().window());
}

fake::FakeTimer& ClockTest::Timer1() {
  return static_cast<fake::FakeTimer&>(program->frmMain().Timer1());
}

int ClockTest::IndexOf(const fake::FakeWindow* window) {
  for (int i = 0; i < kCharacterCount; ++i) {
    if (&CharacterWindow(i) == window) return i;
  }
  return -1;
}

void ClockTest::Tick() { ASSERT_TRUE(Timer1().Fire()) << "the clock timer is stopped"; }

}  // namespace quorvel::testing
