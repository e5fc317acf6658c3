#include "platform/qt/regions.h"

#include <QRect>
#include <algorithm>

namespace quorvel::qt {
namespace {

// Four corners in turn, each step along one axis; the far edges lie outside, as in GDI. A
// polygon without area adds nothing, whatever its points (a scan may begin with one).
std::optional<QRect> RectangleOf(const RegionPoint* corner) {
  const auto [minX, maxX] = std::minmax({corner[0].x, corner[1].x, corner[2].x, corner[3].x});
  const auto [minY, maxY] = std::minmax({corner[0].y, corner[1].y, corner[2].y, corner[3].y});
  if (minX == maxX || minY == maxY) return QRect();
  for (int i = 0; i < 4; ++i) {
    const RegionPoint& p = corner[i];
    const RegionPoint& q = corner[(i + 1) % 4];
    const bool onCorner = (p.x == minX || p.x == maxX) && (p.y == minY || p.y == maxY);
    if (!onCorner || (p.x != q.x) == (p.y != q.y)) return std::nullopt;
  }
  return QRect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace

RegionHandle RegionTable::Create(const std::vector<RegionPoint>& points,
                                 const std::vector<std::int32_t>& counts) {
  if (counts.empty()) return 0;
  QRegion region;
  std::size_t next = 0;
  for (std::int32_t count : counts) {
    if (count != 4 || next + 4 > points.size()) return 0;
    const std::optional<QRect> rectangle = RectangleOf(&points[next]);
    if (!rectangle) return 0;
    region += *rectangle;
    next += 4;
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
