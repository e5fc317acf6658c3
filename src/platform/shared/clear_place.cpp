// SPDX-License-Identifier: MIT
#include "platform/shared/clear_place.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace quorvel {
namespace {

// Where the window may start on one axis: where it is wanted, or against an edge of the area or
// of a covered rectangle. The nearest clear place lies at one of these on each axis: it is the
// wanted start clamped into a clear span, and clear spans end at such edges.
std::vector<int> Starts(int wanted, int low, int high, int size,
                        const std::vector<std::pair<int, int>>& spans) {
  const int last = std::max(low, high - size);
  std::vector<int> starts{wanted, low, last};
  for (const auto& [from, to] : spans) {
    starts.push_back(to);
    starts.push_back(from - size);
  }
  for (int& start : starts) start = std::clamp(start, low, last);
  return starts;
}

// How much of `place` the rectangles cover, each pixel once: the union is cut into the cells
// between the rectangles' edges.
std::int64_t CoveredArea(const PixelRect& place, const std::vector<PixelRect>& covered) {
  std::vector<PixelRect> inside;
  std::vector<int> xs{place.left, place.right}, ys{place.top, place.bottom};
  for (const PixelRect& r : covered) {
    const PixelRect cut{std::max(r.left, place.left), std::max(r.top, place.top),
                        std::min(r.right, place.right), std::min(r.bottom, place.bottom)};
    if (cut.left >= cut.right || cut.top >= cut.bottom) continue;
    inside.push_back(cut);
    xs.insert(xs.end(), {cut.left, cut.right});
    ys.insert(ys.end(), {cut.top, cut.bottom});
  }
  if (inside.empty()) return 0;
  for (std::vector<int>* edges : {&xs, &ys}) {
    std::sort(edges->begin(), edges->end());
    edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
  }
  std::int64_t area = 0;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      const bool hit = std::any_of(inside.begin(), inside.end(), [&](const PixelRect& r) {
        return r.left <= xs[i] && xs[i] < r.right && r.top <= ys[j] && ys[j] < r.bottom;
      });
      if (hit) area += std::int64_t{xs[i + 1] - xs[i]} * (ys[j + 1] - ys[j]);
    }
  }
  return area;
}

}  // namespace

PixelRect ClearPlace(const PixelRect& area, const PixelRect& wanted,
                     const std::vector<PixelRect>& covered) {
  const int width = wanted.right - wanted.left;
  const int height = wanted.bottom - wanted.top;
  std::vector<std::pair<int, int>> across, down;
  for (const PixelRect& r : covered) {
    across.emplace_back(r.left, r.right);
    down.emplace_back(r.top, r.bottom);
  }
  const std::vector<int> xs = Starts(wanted.left, area.left, area.right, width, across);
  const std::vector<int> ys = Starts(wanted.top, area.top, area.bottom, height, down);
  PixelRect best{xs.front(), ys.front(), xs.front() + width, ys.front() + height};
  std::int64_t bestCovered = std::numeric_limits<std::int64_t>::max();
  std::int64_t bestDistance = 0;
  for (int x : xs) {
    for (int y : ys) {
      const PixelRect place{x, y, x + width, y + height};
      const std::int64_t hidden = CoveredArea(place, covered);
      const std::int64_t dx = x - wanted.left;
      const std::int64_t dy = y - wanted.top;
      const std::int64_t distance = dx * dx + dy * dy;
      if (hidden < bestCovered || (hidden == bestCovered && distance < bestDistance)) {
        best = place;
        bestCovered = hidden;
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace quorvel
