// SPDX-License-Identifier: MIT
// One tick of the clock: steady (nothing changed since the last pass) and one where the seconds'
// ones digit has to be rendered again, on the headless toolkit and on the Linux toolkit.
#include <benchmark/benchmark.h>

#include <thread>

#include "clock/clock.h"
#include "clock/host_window.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/qt/toolkit.h"
#include "platform/shared/event_looks.h"

namespace quorvel {
namespace {

// Ticks come 200 ms apart, so each one's first look for events is a real one (event_looks.h);
// back to back they would find the last tick's look too recent. The wait is not timed.
constexpr bool kSpaced = true;
constexpr int kSpacedTicks = 2000;

void Tick(benchmark::State& state, Toolkit& toolkit, bool renderSecondsDigit, bool spaced = false) {
  Clock clock(toolkit);
  clock.Start();
  for (auto _ : state) {
    if (spaced) {
      state.PauseTiming();
      std::this_thread::sleep_for(EventLooks::kInterval);
      state.ResumeTiming();
    }
    // The seconds' ones digit is due again, as it is once a second.
    if (renderSecondsDigit) clock.character(7).shownText.clear();
    clock.host().TimerFired();
  }
}

// The seconds' ones digit drawn in 500 fonts and sizes in turn, more than the clock keeps shapes
// of: each tick prints and scans, and the kept shapes stay bounded.
void ManyFontsTick(benchmark::State& state, Toolkit& toolkit, bool spaced = false) {
  constexpr int kFonts = 500;
  Clock clock(toolkit);
  clock.Start();
  int font = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (spaced) std::this_thread::sleep_for(EventLooks::kInterval);
    Character& seconds = clock.character(7);
    seconds.style.face = font % 2 == 0 ? "Liberation Serif" : "Liberation Sans";
    seconds.style.size = 8 + font / 2;
    font = (font + 1) % kFonts;
    seconds.RequestRender();
    state.ResumeTiming();
    clock.host().TimerFired();
  }
  state.counters["kept_shapes"] = static_cast<double>(clock.state().glyphShapes.size());
}

void HeadlessSteadyTick(benchmark::State& state) {
  headless::HeadlessToolkit toolkit;
  Tick(state, toolkit, false);
}
void HeadlessSecondsTick(benchmark::State& state) {
  headless::HeadlessToolkit toolkit;
  Tick(state, toolkit, true);
}
void QtSteadyTick(benchmark::State& state) { Tick(state, *qt::NewToolkit(), false, kSpaced); }
void QtSecondsTick(benchmark::State& state) { Tick(state, *qt::NewToolkit(), true, kSpaced); }

void HeadlessManyFontsTick(benchmark::State& state) {
  headless::HeadlessToolkit toolkit;
  ManyFontsTick(state, toolkit);
}
void QtManyFontsTick(benchmark::State& state) { ManyFontsTick(state, *qt::NewToolkit(), kSpaced); }

BENCHMARK(HeadlessSteadyTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeadlessSecondsTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(QtSteadyTick)->Unit(benchmark::kMicrosecond)->Iterations(kSpacedTicks);
BENCHMARK(QtSecondsTick)->Unit(benchmark::kMicrosecond)->Iterations(kSpacedTicks);
BENCHMARK(HeadlessManyFontsTick)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(QtManyFontsTick)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
}  // namespace quorvel
