// SPDX-License-Identifier: MIT
#include "screen_image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include "child_process.h"
#include "temp_dir.h"

namespace e2e {
namespace {

// Copies X windows into 0xRRGGBB images, writes those images as PNG files and paints the root
// window in a colour. Channel and PixelFor convert in opposite directions, both guided by the
// colour masks, so neither assumes a fixed pixel layout. The owner declared here frees a captured
// XImage on every way out, exceptions included.
struct ImageDestroyer {
  void operator()(XImage* image) const noexcept { XDestroyImage(image); }
};

// Bits of one channel of a pixel, scaled to 0..255.
uint32_t Channel(unsigned long pixel, unsigned long mask) {
  // With no bit set in the mask, the search below would have nothing to stop at.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  // The shifted mask is the channel's greatest value. For mask 0xF800 the shift is 11 and the
  // maximum 31, so a channel value of 16 becomes 16 * 255 / 31 = 131.
  const unsigned long max = mask >> shift;
  return static_cast<uint32_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

ScreenImage CaptureRoot(Display* display) {
  return CaptureWindow(display, DefaultRootWindow(display));
}

ScreenImage CaptureWindow(Display* display, unsigned long window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes))
    throw std::runtime_error("cannot read the window to capture");
  std::unique_ptr<XImage, ImageDestroyer> image(
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap));
  if (!image) throw std::runtime_error("XGetImage of the window failed");
  ScreenImage result;
  result.width = attributes.width;
  result.height = attributes.height;
  result.pixels.resize(static_cast<size_t>(result.width) * result.height);
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) {
      const unsigned long p = XGetPixel(image.get(), x, y);
      result.pixels[static_cast<size_t>(y) * result.width + x] =
          Channel(p, image->red_mask) << 16 | Channel(p, image->green_mask) << 8 |
          Channel(p, image->blue_mask);
    }
  }
  return result;
}

void SavePng(const ScreenImage& image, const std::filesystem::path& path) {
  TempDir scratch("quorvel-e2e-shot-");
  const auto ppm = scratch.path() / "screen.ppm";
  {
    // The inner block closes the stream, so buffered bytes are written out before convert reads
    // the file.
    std::ofstream out(ppm, std::ios::binary);
    out << "P6\n" << image.width << " " << image.height << "\n255\n";
    for (uint32_t p : image.pixels) {
      // Each cast keeps the low eight bits: 0x123456 is written as the bytes 12, 34, 56.
      const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8),
                           static_cast<char>(p)};
      out.write(rgb, 3);
    }
    if (!out) throw std::runtime_error("cannot write " + ppm.string());
  }
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  SpawnOptions options;
  // The png: prefix sets the output format whatever the extension of `path`.
  options.argv = {"convert", ppm.string(), "png:" + path.string()};
  const RunResult result = RunCommand(options, std::chrono::seconds(60));
  std::error_code ec;
  // For a missing file file_size sets `ec` and returns a huge value, not zero, so both tests are
  // needed.
  if (!result.exit_code || *result.exit_code != 0 || std::filesystem::file_size(path, ec) == 0 ||
      ec) {
    throw std::runtime_error("convert could not write " + path.string() + ": " + result.output);
  }
}

unsigned long PixelFor(XDisplay* display, uint32_t rgb) {
  const Visual* visual = DefaultVisual(display, DefaultScreen(display));
  // Scales 0..255 to the channel's range: 255 under mask 0xF800 gives 31, shifted back to 0xF800.
  auto place = [](uint32_t value, unsigned long mask) {
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    return (static_cast<unsigned long>(value) * (mask >> shift) / 255) << shift;
  };
  return place((rgb >> 16) & 0xFF, visual->red_mask) |
         place((rgb >> 8) & 0xFF, visual->green_mask) | place(rgb & 0xFF, visual->blue_mask);
}

void SetDesktopColour(Display* display, uint32_t rgb) {
  const Window root = DefaultRootWindow(display);
  XSetWindowBackground(display, root, PixelFor(display, rgb));
  // A new background alone repaints nothing; clearing the window draws it, and XSync waits until
  // the server has done so.
  XClearWindow(display, root);
  XSync(display, False);
}

}  // namespace e2e
