/*
 * Builds split-adjusted prices by first copying the raw prices into the adjusted arrays. It then
 * walks the split bars from the latest back and divides every earlier slot by each split's ratio,
 * so a slot before several splits is scaled by each of them in turn. A product that would not fit
 * a float stops the work and returns false, leaving the slots scaled so far as they are.
 */
#include "data/split_adjustment.h"

#include <cmath>
#include <limits>
#include <vector>

namespace soramina {
namespace {

bool FitsFloat(double value)
{
    return std::fabs(value) <= std::numeric_limits<float>::max();
}

// Multiplies one adjusted price; false, leaving it, when the product does not fit.
bool Scale(float& price, double factor)
{
    const double product = double(price) * factor;
    if (!FitsFloat(product))
        return false;
    price = static_cast<float>(product);
    return true;
}

} // namespace

bool AdjustForSplits(BarSeries& bars)
{
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        bars.adjOpen[slot] = bars.open[slot];
        bars.adjHigh[slot] = bars.high[slot];
        bars.adjLow[slot] = bars.low[slot];
        bars.adjClose[slot] = bars.close[slot];
    }
    const int lastBar = static_cast<int>(bars.lastBar);
    std::vector<int> splitSlots;
    for (int slot = 1; slot <= lastBar && slot <= kBarSlots; ++slot) {
        if (bars.splitPercent[slot] != 0)
            splitSlots.push_back(slot);
    }
    for (auto it = splitSlots.rbegin(); it != splitSlots.rend(); ++it) {
        const int split = *it;
        const double ratio = 1.0 + double(bars.splitPercent[split]) / 100.0;
        // A ratio of zero or less would make the factor infinite or flip the sign, so that split
        // is skipped. For example, 100 percent gives a ratio of 2 and a factor of 0.5.
        if (!(ratio > 0))
            continue;
        const double factor = 1.0 / ratio;
        for (int slot = split - 1; slot >= 1; --slot) {
            if (!Scale(bars.adjOpen[slot], factor) || !Scale(bars.adjHigh[slot], factor)
                || !Scale(bars.adjLow[slot], factor) || !Scale(bars.adjClose[slot], factor))
                return false;
        }
    }
    return true;
}

} // namespace soramina
