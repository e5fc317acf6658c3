// SPDX-License-Identifier: MIT
// Where a dialog opens so that no window of the clock covers it.
#include "platform/shared/clear_place.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "unit/pixel_rect_print.h"

namespace quorvel {
namespace {

struct ClearCase {
  std::string name;
  PixelRect area;
  PixelRect wanted;
  std::vector<PixelRect> covered;
  PixelRect expected;
};

// A window of this size centred in the area.
PixelRect Centred(const PixelRect& area, int width, int height) {
  const int left = area.left + (area.right - area.left - width) / 2;
  const int top = area.top + (area.bottom - area.top - height) / 2;
  return {left, top, left + width, top + height};
}

std::ostream& operator<<(std::ostream& out, const ClearCase& c) { return out << c.name; }

class ClearPlaceTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearPlaceTest, PlacesTheWindow) {
  const ClearCase& c = GetParam();
  EXPECT_EQ(ClearPlace(c.area, c.wanted, c.covered), c.expected);
}

const PixelRect kScreen{0, 0, 1000, 800};
const PixelRect kCentre = Centred(kScreen, 400, 300);

INSTANTIATE_TEST_SUITE_P(
    Places, ClearPlaceTest,
    ::testing::Values(
        ClearCase{"NothingToAvoidCentres", kScreen, kCentre, {}, {300, 250, 700, 550}},
        ClearCase{"ClearWantedPlaceIsKept",
                  kScreen,
                  {100, 120, 500, 420},
                  {{900, 0, 1000, 100}},
                  {100, 120, 500, 420}},
        ClearCase{"WantedPlacePartlyOffTheAreaComesInside",
                  kScreen,
                  {800, 600, 1200, 900},
                  {},
                  {600, 500, 1000, 800}},
        ClearCase{"ClockInACornerCentres",
                  kScreen,
                  kCentre,
                  {{900, 0, 1000, 100}, {880, 20, 950, 90}},
                  {300, 250, 700, 550}},
        // Up by 170 clears it; down would take 230, sideways 250.
        ClearCase{"ClockNearTheCentreMovesTheShortestWay",
                  kScreen,
                  kCentre,
                  {{450, 380, 550, 480}},
                  {300, 80, 700, 380}},
        // Only the wider side has room.
        ClearCase{"BandDownTheScreenGoesToTheSideWithRoom",
                  kScreen,
                  kCentre,
                  {{300, 0, 600, 800}},
                  {600, 250, 1000, 550}},
        // The gap is 250 high: every place from 400 to 450 has 50 rows covered, and 400 lies
        // nearest the centre.
        ClearCase{"NoClearPlaceTakesTheLeastCoveredNearestTheCentre",
                  kScreen,
                  kCentre,
                  {{0, 0, 1000, 450}, {0, 700, 1000, 800}},
                  {300, 400, 700, 700}},
        // Two glyphs on the same pixels hide them once: counted twice, every place from 40 to 60
        // would look as good, and the one nearest the centre would win.
        ClearCase{"OverlappingWindowsCountOnce",
                  {0, 0, 500, 100},
                  Centred({0, 0, 500, 100}, 400, 100),
                  {{0, 0, 60, 50}, {0, 0, 60, 50}, {440, 0, 500, 100}},
                  {40, 0, 440, 100}},
        ClearCase{"LargerThanTheAreaKeepsToItsTopLeft",
                  {0, 0, 300, 200},
                  Centred({0, 0, 300, 200}, 400, 300),
                  {},
                  {0, 0, 400, 300}},
        // A second screen: up would leave the screen, so down.
        ClearCase{"OnAnotherScreenStaysOnIt",
                  {1000, 100, 2000, 900},
                  Centred({1000, 100, 2000, 900}, 400, 300),
                  {{1400, 350, 1600, 550}},
                  {1300, 550, 1700, 850}}),
    [](const ::testing::TestParamInfo<ClearCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
