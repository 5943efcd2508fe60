#pragma once

#include "data/bar_series.h"
#include "engine/bar_array.h"

#include <vector>

namespace soramina {

// Bar series for engine tests; the adjusted prices equal the raw ones.
struct Candle
{
    float open = 0;
    float high = 0;
    float low = 0;
    float close = 0;
    double volume = 1;
};

void SetBar(BarSeries& bars, int slot, const Candle& candle);

// Bars firstBar..lastBar from a deterministic, irregular price path (distinct closes, mixed
// rising and falling candles, whole volumes whose window sums are exact in a single); slots
// before firstBar empty with volume 1.
BarSeries WavyBars(int firstBar = 1, int lastBar = kBarSlots);

// Bars from the given closes starting at slot `first` (open = previous close, high/low one
// point around the extremes, volume 100); firstBar = first, lastBar = the last close's slot.
BarSeries BarsFromCloses(const std::vector<float>& closes, int first = 1);

// Slots of a series holding something other than 0.
std::vector<int> NonZeroSlots(const BarArray& series);

} // namespace soramina
