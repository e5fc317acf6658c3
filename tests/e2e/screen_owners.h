// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "screen_image.h"
#include "x_windows.h"

namespace e2e {

// Which window shows at each pixel of the screen: the uppermost viewable one whose shape covers it.
class ScreenOwners {
 public:
  ScreenOwners(const std::vector<TopLevel>& bottom_first, int width, int height);

  std::optional<size_t> At(int x, int y) const;
  long PixelCount(size_t window) const;
  // How often each colour shows on the pixels the window owns.
  std::map<uint32_t, long> Colours(const ScreenImage& image, size_t window) const;

 private:
  int width_;
  int height_;
  std::vector<int> owner_;  // index into the window list, -1 for the bare desktop
};

// The most frequent colour and its share, 0 when the map is empty.
std::pair<uint32_t, double> DominantColour(const std::map<uint32_t, long>& colours);

}  // namespace e2e
