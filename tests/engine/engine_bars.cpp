/*
 * Builds bar series for engine tests. SetBar writes one candle into both the raw and the adjusted
 * arrays. WavyBars and BarsFromCloses fill their slots through SetBar, give volume 1 to the slots
 * before the first bar, and store firstBar and lastBar as floats. NonZeroSlots lists the slots of
 * a series that hold something other than 0.
 */
#include "engine_bars.h"

#include <algorithm>
#include <cmath>

namespace soramina {

void SetBar(BarSeries& bars, int slot, const Candle& candle)
{
    const auto s = std::size_t(slot);
    bars.open[s] = bars.adjOpen[s] = candle.open;
    bars.high[s] = bars.adjHigh[s] = candle.high;
    bars.low[s] = bars.adjLow[s] = candle.low;
    bars.close[s] = bars.adjClose[s] = candle.close;
    bars.volume[s] = candle.volume;
}

BarSeries WavyBars(int firstBar, int lastBar)
{
    BarSeries bars;
    double price = 14000;
    for (int i = 1; i <= lastBar; ++i) {
        // Slots before firstBar keep zero prices. The price compounds only from firstBar, so the
        // path depends on where it starts.
        if (i < firstBar) {
            bars.volume[std::size_t(i)] = 1;
            continue;
        }
        const double previous = price;
        // Each step multiplies the price by at most ±3.5% plus ±0.4% jitter, so the factor stays
        // at or above 0.961 and the price stays positive.
        price *= 1 + 0.035 * std::sin(i * 0.41) * std::cos(i * 0.13) + 0.004 * std::sin(i * 2.7);
        const float open = float(previous * (1 + 0.006 * std::sin(i * 1.9)));
        const float close = float(price);
        // High lies 1.2% above the larger of open and close, low 1.3% below the smaller. Volume is
        // rounded to a whole number between 35000 and 125000.
        SetBar(bars, i,
            {open, float(std::max(open, close) * 1.012), float(std::min(open, close) * 0.987),
                close, std::round(80000 + 45000 * std::sin(i * 0.77))});
    }
    bars.firstBar = float(firstBar);
    bars.lastBar = float(lastBar);
    return bars;
}

BarSeries BarsFromCloses(const std::vector<float>& closes, int first)
{
    BarSeries bars;
    // The first candle opens at its own close, so it is unchanged. With no closes, lastBar becomes
    // first - 1.
    float previous = closes.empty() ? 0 : closes.front();
    int slot = first;
    for (const float close : closes) {
        SetBar(bars, slot++,
            {previous, std::max(previous, close) + 1, std::min(previous, close) - 1, close, 100});
        previous = close;
    }
    for (int i = 1; i < first; ++i)
        bars.volume[std::size_t(i)] = 1;
    bars.firstBar = float(first);
    bars.lastBar = float(slot - 1);
    return bars;
}

std::vector<int> NonZeroSlots(const BarArray& series)
{
    std::vector<int> slots;
    // The scan runs from slot 0 through kBarSlots inclusive, so slot 0 is reported as well.
    for (int i = 0; i <= kBarSlots; ++i)
        if (series[std::size_t(i)] != 0)
            slots.push_back(i);
    return slots;
}

} // namespace soramina
