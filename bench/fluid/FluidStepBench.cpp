// Times the sidebar water: one substep (1/90 s) and one frame (1/60 s, one or two substeps) of a
// 236 × 700 point sidebar filled to the busy level 50 (and to a calm level 408), with the logo
// and one badge floating on it.
//
//   FluidStepBench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "fluid/FluidSim.h"

namespace {

constexpr float sidebarWidth = 236;
constexpr float sidebarHeight = 700;

fluid::FluidSim settledSidebar(float level) {
    fluid::FluidSim sim(sidebarWidth, sidebarHeight, level);
    sim.addBody({sidebarWidth / 2, level - 2}, {60, 17}, fluid::Vec2{65, 20}, 0, 0.42f);
    sim.addBody({180, 640}, {30, 8}, fluid::Vec2{35, 11}, 0, 0.42f);
    for (int k = 0; k < 120; ++k) sim.step(1.0f / 60);
    return sim;
}

void stepWater(benchmark::State& state, float level, float seconds) {
    fluid::FluidSim sim = settledSidebar(level);
    int frame = 0;
    for (auto _ : state) {
        // Keep the water moving so that the figure is not that of water at rest.
        if (++frame % 30 == 0) sim.kick({60, 500}, 60, {300, -600});
        benchmark::DoNotOptimize(sim.step(seconds));
    }
    state.counters["particles"] = static_cast<double>(sim.count());
}

void BM_SubstepBusy(benchmark::State& state) {
    stepWater(state, 50, 1.0f / 90);
}
void BM_FrameBusy(benchmark::State& state) {
    stepWater(state, 50, 1.0f / 60);
}
void BM_SubstepCalm(benchmark::State& state) {
    stepWater(state, 408, 1.0f / 90);
}
void BM_FrameCalm(benchmark::State& state) {
    stepWater(state, 408, 1.0f / 60);
}

BENCHMARK(BM_SubstepBusy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBusy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubstepCalm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameCalm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
