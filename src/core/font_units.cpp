// SPDX-License-Identifier: MIT
#include "core/font_units.h"

#include <cmath>
#include <limits>

#include "core/conversions.h"

namespace quorvel {
namespace {

constexpr double kPointsPerHeightUnit = 0.75;

}  // namespace

// 28 points / 0.75 is 37.33, so height 37; SizeFromFontHeight takes 37 to 27.75 and so back to 28.
std::int32_t FontHeightFromSize(std::int32_t points) {
  const double height = RoundHalfEven(points / kPointsPerHeightUnit);
  if (height > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(height);
}

// The sign is dropped, so -37 and 37 both give 28; as a double even the lowest 32-bit value has a
// positive counterpart.
std::int32_t SizeFromFontHeight(std::int32_t height) {
  return static_cast<std::int32_t>(
      RoundHalfEven(std::fabs(static_cast<double>(height)) * kPointsPerHeightUnit));
}

}  // namespace quorvel
