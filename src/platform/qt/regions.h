// The regions the clock has made and not yet handed to a window, by opaque handle.
#pragma once

#include <QRegion>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"

namespace quorvel::qt {

class RegionTable {
 public:
  // The union of the polygons; 0 when there are none or one with an area is not an axis-aligned
  // rectangle (the clock's glyph shapes are rows of pixel runs, so every polygon is one).
  RegionHandle Create(const std::vector<RegionPoint>& points,
                      const std::vector<std::int32_t>& counts);
  // Hands the region over and forgets it; nothing for an unknown handle.
  std::optional<QRegion> Take(RegionHandle handle);

 private:
  std::unordered_map<RegionHandle, QRegion> regions_;
  RegionHandle next_ = 1;
};

}  // namespace quorvel::qt
