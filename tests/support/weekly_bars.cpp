/*
 * Fills an in-memory BarSeries from HostFixture's generators. All kBarSlots slots get short and
 * long dates, slots 1..count get the steady bars, and lastBar and firstBar mark the filled range.
 */
#include "support/weekly_bars.h"

#include "support/host_fixture.h"

namespace soramina {

BarSeries WeeklyBarSeries(int count)
{
    BarSeries bars;
    const std::vector<float> dates = HostFixture::WeeklyDates();
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        const float date = dates[std::size_t(slot - 1)];
        // Arrays are indexed by slot from 1, and slot 0 is never written here.
        bars.dateShort[std::size_t(slot)] = date;
        const int yymmdd = int(date);
        // Two-digit years below 50 are read as 20xx, so 231124 becomes 20231124, while 990105
        // would become 19990105.
        bars.dateLong[std::size_t(slot)] = (yymmdd / 10000 < 50 ? 20000000 : 19000000) + yymmdd;
    }
    const std::vector<PriceRecord> records = HostFixture::SteadyBars(count);
    for (int slot = 1; slot <= count; ++slot) {
        const PriceRecord& r = records[std::size_t(slot - 1)];
        const auto s = std::size_t(slot);
        // The adjusted prices are set equal to the raw ones.
        bars.open[s] = bars.adjOpen[s] = r.open;
        bars.high[s] = bars.adjHigh[s] = r.high;
        bars.low[s] = bars.adjLow[s] = r.low;
        bars.close[s] = bars.adjClose[s] = r.close;
        bars.volume[s] = r.volume;
    }
    bars.lastBar = float(count);
    // With no bars, firstBar is kBarSlots + 1, one past the last slot, while lastBar is 0.
    bars.firstBar = count > 0 ? 1.0f : float(kBarSlots + 1);
    return bars;
}

float DateShort(int year, int month, int day)
{
    // For example, (2023, 11, 24) gives 231124.
    return float((year % 100) * 10000 + month * 100 + day);
}

} // namespace soramina
