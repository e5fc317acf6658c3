// SPDX-License-Identifier: MIT
// The glyph scan against the least any scan must do: reading every pixel of the image once.
// The glyph is "8" in Times New Roman bold (Liberation Serif where that is missing), printed by
// the Linux toolkit exactly as the clock prints it.
#include <benchmark/benchmark.h>

#include <memory>

#include "clock/clock.h"
#include "clock/refresh.h"
#include "clock/tick_timer.h"
#include "core/default_layout.h"
#include "core/glyph_scan.h"
#include "platform/qt/toolkit.h"

namespace quorvel {
namespace {

// The Linux toolkit and a clock whose picture box holds the glyph of the given size.
class PrintedGlyph {
 public:
  explicit PrintedGlyph(float points) : toolkit_(qt::NewToolkit()), clock_(*toolkit_) {
    // The clock is not started here: its timer would render into the same canvas mid-scan.
    clock_.tickTimer().SetEnabled(false);
    PictureBox& canvas = clock_.glyphCanvas();
    canvas.Clear();
    canvas.SetFontBold(true);
    canvas.SetFontFace("Times New Roman");
    canvas.SetFontSize(points);
    WindowOptions options;
    options.kind = WindowKind::kCharacter;
    options.width = kCharacterWindowWidth;
    options.height = kCharacterWindowHeight;
    owner_ = toolkit_->NewWindow(options, events_);
  }
  // Prints and scans as the clock does; the window takes the region so none is left over.
  void MakeRegion() {
    const std::optional<Shape> shape = GlyphShape(clock_, "8", owner_->Scale());
    owner_->SetRegion(shape ? toolkit_->CreateRegion(*shape) : 0, false);
  }
  PixelView Pixels() { return clock_.glyphCanvas().Pixels(); }

 private:
  std::unique_ptr<Toolkit> toolkit_;
  Clock clock_;
  WindowEvents events_;
  std::unique_ptr<Window> owner_;
};

void ReadPixelsOnce(benchmark::State& state) {
  PrintedGlyph glyph(static_cast<float>(state.range(0)));
  glyph.MakeRegion();
  const PixelView image = glyph.Pixels();
  for (auto _ : state) {
    std::uint32_t differing = 0;
    const std::uint32_t reference = image.At(0, 0);
    for (int y = 0; y < image.height; ++y) {
      const std::uint32_t* row = image.data + static_cast<std::size_t>(y) * image.stride;
      for (int x = 0; x < image.width; ++x) differing += row[x] != reference;
    }
    benchmark::DoNotOptimize(differing);
  }
  state.counters["pixels"] = image.width * image.height;
}

void ScanGlyph(benchmark::State& state) {
  PrintedGlyph glyph(static_cast<float>(state.range(0)));
  glyph.MakeRegion();
  const PixelView image = glyph.Pixels();
  std::size_t rectangles = 0;
  for (auto _ : state) {
    const Shape shape = ScanGlyph(image, [] { return true; }).value();
    rectangles = shape.size();
    benchmark::DoNotOptimize(shape.data());
  }
  state.counters["pixels"] = image.width * image.height;
  state.counters["rectangles"] = static_cast<double>(rectangles);
}

void GlyphRegionWhole(benchmark::State& state) {
  PrintedGlyph glyph(static_cast<float>(state.range(0)));
  for (auto _ : state) glyph.MakeRegion();
  state.counters["pixels"] = glyph.Pixels().width * glyph.Pixels().height;
}

BENCHMARK(ReadPixelsOnce)->Arg(8)->Arg(28)->Arg(72)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScanGlyph)->Arg(8)->Arg(28)->Arg(72)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(GlyphRegionWhole)->Arg(8)->Arg(28)->Arg(72)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
