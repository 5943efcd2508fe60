#include "data/install_paths.h"
#include "data/market_data.h"
#include "engine/strategy_index.h"
#include "engine/weekly_engine.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace soramina;

namespace {

// Bars like the demo's, for a build without the demo installation.
BarSeries generatedBars()
{
    BarSeries bars;
    double price = 15000;
    for (int i = 1; i <= kBarSlots; ++i) {
        price *= 1 + 0.03 * std::sin(i * 0.37) * std::cos(i * 0.11);
        const float close = float(price);
        const float open = float(price * (1 - 0.01 * std::sin(i * 1.3)));
        bars.open[i] = bars.adjOpen[i] = open;
        bars.close[i] = bars.adjClose[i] = close;
        bars.high[i] = bars.adjHigh[i] = std::max(open, close) * 1.01f;
        bars.low[i] = bars.adjLow[i] = std::min(open, close) * 0.99f;
        bars.volume[i] = std::round(100000 + 50000 * std::sin(i * 0.7));
    }
    bars.firstBar = 1;
    bars.lastBar = kBarSlots;
    return bars;
}

// The bars of the demo installation in the build folder, loaded as the viewer loads them.
BarSeries benchBars()
{
    const DriverRead driver = ReadDriverFile(QStringLiteral(SORAMINA_BUILD_DIR "/demo"));
    if (driver.status == DriverStatus::Ok) {
        MarketData market;
        market.indexCode = IndexCodeForHostType(ReadHostType(driver.dataDir).hostType);
        if (LoadMarketData(driver.dataDir, market).ok && market.bars.lastBar >= kMinimumLastBar)
            return market.bars;
    }
    return generatedBars();
}

void BM_ComputeStrategyIndex(benchmark::State& state)
{
    const BarSeries bars = benchBars();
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
    const BarSeries bars = benchBars();
    BarArray trend {};
    for (auto _ : state) {
        ComputeMajorTrendCurve(bars, trend);
        benchmark::DoNotOptimize(trend);
    }
}
BENCHMARK(BM_ComputeMajorTrendCurve);

void BM_ComputeWeeklyStrategyIndex(benchmark::State& state)
{
    const BarSeries bars = benchBars();
    BarArray index {};
    BarArray smoothed {};
    for (auto _ : state) {
        ComputeWeeklyStrategyIndex(bars, index, smoothed, int(bars.lastBar));
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_ComputeWeeklyStrategyIndex);

} // namespace

BENCHMARK_MAIN();
