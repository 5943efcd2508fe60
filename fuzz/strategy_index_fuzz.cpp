// The strategy index, its smoothing and the major trend curve of the main and trend screens over
// whatever a price file loads into: every output stays finite, and no run reads or writes
// outside its slots.
#include "fuzz_support.h"

#include "engine/strategy_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    MarketData market;
    if (!LoadFuzzedPriceFile(data, size, market))
        return 0;
    const BarSeries& bars = market.bars;
    StrategyIndexSeries series;
    ComputeStrategyIndex(bars, series.index, series.smoothed, bars.lastBar);
    ComputeMajorTrendCurve(bars, series.trend);
    RequireFinite("index", series.index);
    RequireFinite("smoothed", series.smoothed);
    RequireFinite("trend", series.trend);
    return 0;
}
