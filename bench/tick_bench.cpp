// One tick of the clock: steady (nothing changed since the last pass) and one where the seconds'
// ones digit has to be rendered again, on the fake toolkit and on the Linux toolkit.
#include <benchmark/benchmark.h>

#include "clock/program.h"
#include "fake/fake_toolkit.h"
#include "forms/frm_main.h"
#include "platform/qt/toolkit.h"

namespace quorvel {
namespace {

template <typename Toolkit>
void Tick(benchmark::State& state, bool renderSecondsDigit) {
  Toolkit toolkit;
  Program program(toolkit);
  program.Start();
  for (auto _ : state) {
    // The seconds' ones digit is due again, as it is once a second.
    if (renderSecondsDigit) program.state().CharShown[7].clear();
    program.frmMain().Timer();
  }
}

void FakeSteadyTick(benchmark::State& state) { Tick<fake::FakeToolkit>(state, false); }
void FakeSecondsTick(benchmark::State& state) { Tick<fake::FakeToolkit>(state, true); }
void QtSteadyTick(benchmark::State& state) { Tick<qt::QtToolkit>(state, false); }
void QtSecondsTick(benchmark::State& state) { Tick<qt::QtToolkit>(state, true); }

BENCHMARK(FakeSteadyTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(FakeSecondsTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(QtSteadyTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(QtSecondsTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
