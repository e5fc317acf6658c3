// Provides the regions of the clock's shapes, as QRegions kept by handle until a window takes
// them.
#include "platform/qt/regions.h"

#include <QRect>

namespace quorvel::qt {

RegionHandle RegionTable::Create(const Shape& shape) {
  if (shape.empty()) return 0;
  QRegion region;
  for (const PixelRect& rectangle : shape) {
    // One without area adds nothing (a scan begins with one).
    if (rectangle.right <= rectangle.left || rectangle.bottom <= rectangle.top) continue;
    region += QRect(rectangle.left, rectangle.top, rectangle.right - rectangle.left,
                    rectangle.bottom - rectangle.top);
  }
  const RegionHandle handle = next_++;
  regions_.emplace(handle, std::move(region));
  return handle;
}

std::optional<QRegion> RegionTable::Take(RegionHandle handle) {
  const auto found = regions_.find(handle);
  if (found == regions_.end()) return std::nullopt;
  QRegion region = std::move(found->second);
  regions_.erase(found);
  return region;
}

}  // namespace quorvel::qt
