// SPDX-License-Identifier: MIT
#include "screen_owners.h"

#include <algorithm>

namespace e2e {

// Paints the index of each viewable window into a table with one entry per screen pixel, later
// windows overwriting earlier ones. The lookups then read that table alone, so they reflect the
// list passed in, and a window is named by its index there. Colours pairs the table with a
// screenshot, and DominantColour reduces the resulting counts to one colour and its share.
ScreenOwners::ScreenOwners(const std::vector<TopLevel>& bottom_first, int width, int height)
    : width_(width), height_(height), owner_(static_cast<size_t>(width) * height, -1) {
  // Paint from the bottom up, so that what is painted last is what shows.
  for (size_t w = 0; w < bottom_first.size(); ++w) {
    const TopLevel& window = bottom_first[w];
    if (!window.viewable) continue;
    for (const Rect& r : window.shape.rects) {
      // Shape rectangles are relative to their window: one at 0, 50 wide, in a window at x = -10
      // fills columns 0 to 39.
      const int left = std::max(0, window.geometry.x + r.x);
      const int top = std::max(0, window.geometry.y + r.y);
      const int right = std::min(width_, window.geometry.x + r.x + r.width);
      const int bottom = std::min(height_, window.geometry.y + r.y + r.height);
      for (int y = top; y < bottom; ++y) {
        std::fill(owner_.begin() + static_cast<long>(y) * width_ + left,
                  owner_.begin() + static_cast<long>(y) * width_ + right, static_cast<int>(w));
      }
    }
  }
}

std::optional<size_t> ScreenOwners::At(int x, int y) const {
  // The caller keeps x and y on the screen: at width 100, (100, 0) would read pixel (0, 1).
  const int owner = owner_[static_cast<size_t>(y) * width_ + x];
  return owner < 0 ? std::nullopt : std::optional<size_t>(static_cast<size_t>(owner));
}

long ScreenOwners::PixelCount(size_t window) const {
  return std::count(owner_.begin(), owner_.end(), static_cast<int>(window));
}

std::map<uint32_t, long> ScreenOwners::Colours(const ScreenImage& image, size_t window) const {
  std::map<uint32_t, long> colours;
  for (int y = 0; y < std::min(height_, image.height); ++y) {
    for (int x = 0; x < std::min(width_, image.width); ++x) {
      if (owner_[static_cast<size_t>(y) * width_ + x] == static_cast<int>(window))
        ++colours[image.At(x, y)];
    }
  }
  return colours;
}

std::pair<uint32_t, double> DominantColour(const std::map<uint32_t, long>& colours) {
  long total = 0;
  std::pair<uint32_t, long> best{0, 0};
  for (const auto& [colour, count] : colours) {
    total += count;
    // On a tie the lowest colour value wins, as the map is in ascending order.
    if (count > best.second) best = {colour, count};
  }
  return {best.first, total == 0 ? 0.0 : static_cast<double>(best.second) / total};
}

}  // namespace e2e
