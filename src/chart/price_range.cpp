/*
 * Finds the highest high and lowest non-zero low over the shown bars that fit the plot width. It
 * pads them and writes them into the surface. ApplyPriceScale then scales the chart box only when
 * that range has height and is finite.
 */
#include "chart/price_range.h"

#include "chart/bar_slots.h"
#include "chart/scales.h"

#include <cmath>

namespace soramina {

PriceBounds ShownPriceRange(ChartSurface& surface, const BarSeries& bars)
{
    const int last = BarNumber(bars.lastBar);
    // The number of whole slots in the plot width; a pitch of zero or less counts none. Example:
    // width 1000, plotLeft 100 and pitch 9 give 100 slots. With firstShownBar 20, fittingEnd is
    // 119.
    const double fitting = surface.barPitch > 0
        ? std::floor((double(surface.scaleWidth) - surface.plotLeft) / surface.barPitch)
        : 0.0;
    const double fittingEnd = surface.firstShownBar + fitting - 1;
    const int end = fittingEnd < last ? int(fittingEnd) : last;
    const int start = FirstSlotWithClose(bars, surface.firstShownBar);

    PriceBounds range;
    // When no shown bar has a close, top and bottom stay 0. The surface then gets 0 for both, and
    // ApplyPriceScale refuses.
    if (start <= kBarSlots) {
        range.top = bars.high[std::size_t(start)];
        range.bottom = bars.low[std::size_t(start)];
        for (int i = start; i <= end && i <= kBarSlots; ++i) {
            const float high = bars.high[std::size_t(i)];
            const float low = bars.low[std::size_t(i)];
            if (high > range.top)
                range.top = high;
            // Zero lows are skipped in the loop, but the low of the start bar seeds the bottom
            // whatever it is.
            if (low != 0 && low < range.bottom)
                range.bottom = low;
        }
        // Example: a high of 200 and a low of 100 become 210 and 95.
        range.top = float(double(range.top) * 1.05);
        range.bottom = float(double(range.bottom) * 0.95);
    }
    surface.priceTop = range.top;
    surface.priceBottom = range.bottom;
    return range;
}

bool ApplyPriceScale(ChartSurface& surface, const BarSeries& bars)
{
    const PriceBounds range = ShownPriceRange(surface, bars);
    // Written with ! so that a NaN bound fails too.
    if (!(range.top != range.bottom) || !std::isfinite(range.top) || !std::isfinite(range.bottom))
        return false;
    ScaleChart(surface, 0, range.top, surface.scaleWidth, range.bottom);
    return true;
}

} // namespace soramina
