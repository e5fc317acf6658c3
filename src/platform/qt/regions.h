// SPDX-License-Identifier: MIT
// The regions the clock has made and not yet handed to a window, by opaque handle.
#pragma once

#include <QRegion>
#include <optional>
#include <unordered_map>

#include "platform/platform.h"

namespace quorvel::qt {

class RegionTable {
 public:
  // The union of the shape's rectangles; 0 for a shape without any.
  RegionHandle Create(const Shape& shape);
  // Hands the region over and forgets it; nothing for an unknown handle.
  std::optional<QRegion> Take(RegionHandle handle);

 private:
  std::unordered_map<RegionHandle, QRegion> regions_;
  RegionHandle next_ = 1;
};

}  // namespace quorvel::qt
