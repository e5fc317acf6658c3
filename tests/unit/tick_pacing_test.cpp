// SPDX-License-Identifier: MIT
// The clock's ticks on the wall clock: where each one is aimed, which ones are left out, and
// that every second is shown once, in order, whatever the system's time and zone do.
#include <cstdio>
#include <string>
#include <vector>

#include "unit/clock_fixture.h"

namespace quorvel::testing {
namespace {

// 2026-03-29 01:00:00 UTC: the clocks of central Europe go from 01:59:59 to 03:00:00 (UTC + 1 h
// to UTC + 2 h). The tests that go back to winter time use the same instant.
constexpr WallClockMs kZoneChange = 1774746000000;
constexpr WallClockMs kBeforeSummerTime = kZoneChange - 2000;  // 01:59:58 local

std::string LocalText(WallClockMs instant, int utcOffsetSeconds) {
  headless::HeadlessToolkit zone;
  zone.SetWallClock(instant, utcOffsetSeconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", zone.now.hour, zone.now.minute,
                zone.now.second);
  return text;
}

class TickPacingTest : public ClockTest {
 protected:
  void StartAt(WallClockMs instant) {
    toolkit.SetWallClock(instant, OffsetAt(instant));
    Start();
  }
  // UTC + 1 h before the change and UTC + 2 h after it, or the other way round.
  int OffsetAt(WallClockMs instant) const {
    return (instant >= kZoneChange) == toSummerTime ? 7200 : 3600;
  }
  // The wall clock moves to the instant the timer was aimed at (`lateMs` after it) and the tick
  // comes.
  void RunToNextTick(int lateMs = 0) {
    ASSERT_TRUE(SystemTimer().running()) << "the clock timer is stopped";
    const WallClockMs at = SystemTimer().due() + lateMs;
    toolkit.SetWallClock(at, OffsetAt(at));
    Tick();
  }
  std::string Shown() const {
    std::string text;
    for (int i = 0; i < kCharacterCount; ++i) text += clock->character(i).shownText;
    return text;
  }

  bool toSummerTime = true;
};

TEST_F(TickPacingTest, AfterTheStartTheNextGridPointThenWholeSeconds) {
  StartAt(1774745998130);
  EXPECT_EQ(SystemTimer().due(), 1774745998200);
  RunToNextTick(1);
  EXPECT_EQ(SystemTimer().due(), 1774745999000);
  RunToNextTick(0);
  EXPECT_EQ(SystemTimer().due(), kZoneChange);
}

TEST_F(TickPacingTest, AHandlerThatPausedTheTimerBringsTheNextGridPoint) {
  StartAt(1774745998130);
  RunToNextTick();
  toolkit.SetWallClock(1774745998450, 3600);
  toolkit.menuChoices.push_back(std::nullopt);  // the menu is opened and dismissed
  clock->menu().PopupFrom(CharacterOnScreen(0));
  EXPECT_EQ(SystemTimer().due(), 1774745998600);
  RunToNextTick();
  EXPECT_EQ(SystemTimer().due(), 1774745999000);
}

TEST_F(TickPacingTest, AHandlerRunInsideATickBringsTheNextGridPoint) {
  StartAt(1774745998130);
  RunToNextTick();
  bool handled = false;
  toolkit.onDoEvents = [&] {
    if (handled) return;
    handled = true;
    TickTimer().SetEnabled(false);
    TickTimer().SetEnabled(true);
  };
  RunToNextTick();  // at 01:59:59.000 local
  EXPECT_TRUE(handled);
  EXPECT_EQ(SystemTimer().due(), 1774745999200);
}

TEST_F(TickPacingTest, AStoppedTimerStaysStoppedAndIsAimedAgainWhenStarted) {
  StartAt(1774745998130);
  TickTimer().SetEnabled(false);
  EXPECT_FALSE(SystemTimer().Fire());
  toolkit.SetWallClock(1774745998777, 3600);
  TickTimer().SetEnabled(true);
  EXPECT_EQ(SystemTimer().due(), 1774745998800);
}

// Ten minutes, across the change to summer time, each tick a few milliseconds late: one tick a
// second, each showing that second's local time, none twice and none left out.
TEST_F(TickPacingTest, EverySecondOnceAcrossTheChangeToSummerTime) {
  StartAt(kBeforeSummerTime - 300000 + 130);
  RunToNextTick();
  std::vector<std::string> shown;
  for (int i = 0; i < 600; ++i) {
    RunToNextTick(i % 4);
    shown.push_back(Shown());
  }
  ASSERT_EQ(shown.size(), 600u);
  const WallClockMs first = kBeforeSummerTime - 299000;
  for (int i = 0; i < 600; ++i) {
    const WallClockMs second = first + i * 1000;
    ASSERT_EQ(shown[static_cast<std::size_t>(i)], LocalText(second, OffsetAt(second)))
        << "tick " << i;
  }
  EXPECT_EQ(shown[300], "01:59:59");
  EXPECT_EQ(shown[301], "03:00:00");
}

// The change back to winter time repeats an hour of local time; each second of it is shown once
// per pass through it, as the wall clock gives it.
TEST_F(TickPacingTest, TheHourRepeatedAtTheChangeToWinterTimeIsShownSecondBySecond) {
  toSummerTime = false;
  StartAt(kZoneChange - 2000 + 250);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    RunToNextTick();
    shown.push_back(Shown());
  }
  // The first tick after the start lands on the next grid point, in the same second.
  EXPECT_EQ(shown, (std::vector<std::string>{"02:59:58", "02:59:59", "02:00:00", "02:00:01"}));
}

// The system's time is set while the timer waits: the timer fires at once (the timerfd is
// cancelled on Linux, WM_TIMECHANGE comes on Windows); the tick shows the new time and the next
// one is aimed from it, so no second of the new time is left out.
TEST_F(TickPacingTest, AChangeOfTheSystemTimeShowsAtTheNextTickAndAimsFromIt) {
  StartAt(1774745998130);
  RunToNextTick();
  for (const WallClockMs setTo : {WallClockMs{1774742400500}, WallClockMs{1774750000900}}) {
    toolkit.SetWallClock(setTo, OffsetAt(setTo));
    Tick();  // as the system timer does on a change of the time
    EXPECT_EQ(Shown(), LocalText(setTo, OffsetAt(setTo)));
    EXPECT_EQ(SystemTimer().due(), (setTo / 1000 + 1) * 1000);
  }
}

}  // namespace
}  // namespace quorvel::testing
