/*
 * Makes deterministic weekly bars that swing around 20000. Each close is two sine waves plus a
 * drift of 8 per slot, rounded, and each open is the previous close, starting at 19950. High and
 * low stand outside the open and close by margins that cycle with the slot, and volume follows its
 * own sine around 8e8.
 */
#include "support/wave_bars.h"

#include <algorithm>
#include <cmath>

namespace soramina {

std::vector<PriceRecord> WaveBars(int count)
{
    std::vector<PriceRecord> records;
    double previousClose = 19950;
    for (int slot = 1; slot <= count; ++slot) {
        const double close = std::round(
            20000 + 2500 * std::sin(slot / 6.0) + 1500 * std::sin(slot / 17.0) + 8.0 * slot);
        const double open = previousClose;
        // The high is 120 to 200 above the larger of open and close (slot % 3 picks the margin).
        // The low is 110 to 200 below the smaller (slot % 4 picks it).
        const double high = std::max(open, close) + 120 + 40 * (slot % 3);
        const double low = std::min(open, close) - 110 - 30 * (slot % 4);
        const double volume = std::round(8e8 + 3e8 * std::sin(slot / 9.0));
        records.push_back({float(open), float(high), float(low), float(close), volume, 0});
        previousClose = close;
    }
    return records;
}

} // namespace soramina
