// SPDX-License-Identifier: MIT
// Provides the regions of the clock's shapes, as QRegions kept by handle until a window takes
// them.
#include "platform/qt/regions.h"

#include <QRect>

#include <vector>

namespace quorvel::qt {

namespace {

// Whether the rectangles are in the form QRegion keeps its own in: sorted by top, then left;
// those of one top of one height; none touching the next one of its band. A glyph's scan gives
// that form, which QRegion takes whole instead of merging rectangle by rectangle.
bool InBands(const std::vector<QRect>& rects) {
  for (std::size_t i = 1; i < rects.size(); ++i) {
    const QRect& a = rects[i - 1];
    const QRect& b = rects[i];
    if (b.top() < a.top()) return false;
    if (b.top() == a.top() && (b.height() != a.height() || b.left() <= a.right() + 1)) return false;
    if (b.top() > a.top() && b.top() <= a.bottom()) return false;
  }
  return true;
}

}  // namespace

RegionHandle RegionTable::Create(const Shape& shape) {
  if (shape.empty()) return 0;
  std::vector<QRect> rects;
  rects.reserve(shape.size());
  for (const PixelRect& rectangle : shape) {
    // One without area adds nothing (a scan begins with one).
    if (rectangle.right <= rectangle.left || rectangle.bottom <= rectangle.top) continue;
    rects.emplace_back(rectangle.left, rectangle.top, rectangle.right - rectangle.left,
                       rectangle.bottom - rectangle.top);
  }
  QRegion region;
  if (InBands(rects)) {
    region.setRects(rects.data(), static_cast<int>(rects.size()));
  } else {
    for (const QRect& rect : rects) region += rect;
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
