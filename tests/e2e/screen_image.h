// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "x_display.h"

namespace e2e {

// What the root window shows, as 0xRRGGBB per pixel.
struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

ScreenImage CaptureRoot(XDisplay* display);
// What a window holds itself. On Xwayland each top-level window keeps its own picture, whatever
// covers it on the screen.
ScreenImage CaptureWindow(XDisplay* display, unsigned long window);

// Writes a PNG through ImageMagick (from a PPM we write ourselves); throws when that fails.
void SavePng(const ScreenImage& image, const std::filesystem::path& path);

// The pixel value of a colour in the screen's default visual.
unsigned long PixelFor(XDisplay* display, uint32_t rgb);

// Paints the bare root in one colour, so that the clock stands out on a screenshot.
void SetDesktopColour(XDisplay* display, uint32_t rgb);

}  // namespace e2e
