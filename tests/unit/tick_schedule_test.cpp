// SPDX-License-Identifier: MIT
#include "core/tick_schedule.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Tables of instants for NextTickDue: the answer lies strictly after now, at the next multiple of
// the interval after an event and at the next whole second otherwise.
struct DueCase {
  WallClockMs now;
  bool somethingHappened;
  WallClockMs due;
};

TEST(NextTickDue, TheNextGridPointOrTheNextWholeSecond) {
  // Instants before zero need division rounded down: -201 lies in the step from -400 to -200, so
  // -200 is next, where rounding towards zero would lead to 0.
  const DueCase cases[] = {
      {1000, true, 1200},
      {1000, false, 2000},
      {1001, true, 1200},
      {1199, true, 1200},
      {1200, true, 1400},
      {1200, false, 2000},
      {1799, false, 2000},
      {1800, true, 2000},
      {1999, true, 2000},
      {1999, false, 2000},
      {-1, true, 0},
      {-1, false, 0},
      {-201, true, -200},
      {-1001, false, -1000},
      {-1000, false, 0},
      {1766188799999, false, 1766188800000},
      {1766188800000, true, 1766188800200},
  };
  for (const DueCase& c : cases) {
    EXPECT_EQ(NextTickDue(c.now, 200, c.somethingHappened), c.due)
        << "now " << c.now << (c.somethingHappened ? " after an event" : " quiet");
  }
}

TEST(NextTickDue, AnIntervalThatDoesNotDivideASecondIsNeverSkipped) {
  // Multiples of 300 count from instant zero and miss 2000, so even a quiet tick goes to 1200.
  EXPECT_EQ(NextTickDue(1000, 300, false), 1200);
  EXPECT_EQ(NextTickDue(1250, 300, false), 1500);
}

TEST(NextTickDue, AnIntervalBelowOneMillisecondCountsAsOne) {
  for (const int interval : {0, -200}) {
    EXPECT_EQ(NextTickDue(1000, interval, true), 1001) << interval;
    EXPECT_EQ(NextTickDue(1000, interval, false), 2000) << interval;
  }
}

}  // namespace
}  // namespace quorvel
