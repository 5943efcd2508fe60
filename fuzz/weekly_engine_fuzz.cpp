// The weekly engine of the tactics screen over whatever a price file loads into: the index and
// its smoothing stay finite, and no run reads or writes outside its slots.
#include "fuzz_support.h"

#include "engine/weekly_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    MarketData market;
    if (!LoadFuzzedPriceFile(data, size, market))
        return 0;
    const BarSeries& bars = market.bars;
    BarArray index {};
    BarArray smoothed {};
    ComputeWeeklyStrategyIndex(bars, index, smoothed, static_cast<int>(bars.lastBar));
    RequireFinite("weekly index", index);
    RequireFinite("weekly smoothed", smoothed);
    return 0;
}
