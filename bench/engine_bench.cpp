/*
 * Times three weekly engine computations on the same bars, from the demo or generated. Each case
 * loads the bars and allocates its output arrays once, outside the timed loop, so only the
 * computation is measured. DoNotOptimize keeps the results from being discarded.
 */
#include "bench_support.h"
#include "engine/strategy_index.h"
#include "engine/weekly_engine.h"

#include <benchmark/benchmark.h>

using namespace soramina;

namespace {

void BM_ComputeStrategyIndex(benchmark::State& state)
{
    const BarSeries bars = DemoOrGeneratedBars();
    BarArray index {};
    BarArray smoothed {};
    for (auto _ : state) {
        ComputeStrategyIndex(bars, index, smoothed, bars.lastBar);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_ComputeStrategyIndex);

void BM_ComputeMajorTrendCurve(benchmark::State& state)
{
    const BarSeries bars = DemoOrGeneratedBars();
    BarArray trend {};
    for (auto _ : state) {
        ComputeMajorTrendCurve(bars, trend);
        benchmark::DoNotOptimize(trend);
    }
}
BENCHMARK(BM_ComputeMajorTrendCurve);

void BM_ComputeWeeklyStrategyIndex(benchmark::State& state)
{
    const BarSeries bars = DemoOrGeneratedBars();
    BarArray index {};
    BarArray smoothed {};
    for (auto _ : state) {
        // This function takes the last bar as an int, while ComputeStrategyIndex is passed the
        // field unchanged.
        ComputeWeeklyStrategyIndex(bars, index, smoothed, int(bars.lastBar));
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_ComputeWeeklyStrategyIndex);

} // namespace

BENCHMARK_MAIN();
