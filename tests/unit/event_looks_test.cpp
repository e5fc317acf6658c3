// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>

#include "platform/shared/event_looks.h"

namespace quorvel {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

const EventLooks::Clock::time_point kStart{std::chrono::hours(5)};

// Whenever the clock's count began, even a moment ago.
TEST(EventLooksTest, TheFirstEventPointLooks) {
  for (const EventLooks::Clock::time_point now : {EventLooks::Clock::time_point{}, kStart}) {
    EventLooks looks;
    EXPECT_TRUE(looks.Due(now)) << now.time_since_epoch().count();
  }
}

struct Gap {
  EventLooks::Clock::duration sinceLook;
  bool due;
};

class EventLooksGapTest : public ::testing::TestWithParam<Gap> {};

// Right after a look the next one waits for the interval, and no longer.
TEST_P(EventLooksGapTest, LooksOnceTheIntervalHasPassed) {
  EventLooks looks;
  looks.Looked(kStart);
  EXPECT_EQ(looks.Due(kStart + GetParam().sinceLook), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(Gaps, EventLooksGapTest,
                         ::testing::Values(Gap{microseconds(0), false},
                                           Gap{microseconds(999), false},
                                           Gap{milliseconds(1), true},
                                           Gap{milliseconds(200), true}));

TEST(EventLooksTest, OwnEventsAreLookedForAtTheNextEventPoint) {
  EventLooks looks;
  looks.Looked(kStart);
  looks.OwnEventsQueued();
  EXPECT_TRUE(looks.Due(kStart + microseconds(1)));
  // That look dispatched them: the interval counts again from it.
  looks.Looked(kStart + microseconds(1));
  EXPECT_FALSE(looks.Due(kStart + microseconds(2)));
  EXPECT_TRUE(looks.Due(kStart + microseconds(1) + EventLooks::kInterval));
}

TEST(EventLooksTest, TheIntervalCountsFromTheLastLook) {
  EventLooks looks;
  looks.Looked(kStart);
  looks.Looked(kStart + microseconds(900));
  EXPECT_FALSE(looks.Due(kStart + microseconds(1500)));
  EXPECT_TRUE(looks.Due(kStart + microseconds(1900)));
}

}  // namespace
}  // namespace quorvel
