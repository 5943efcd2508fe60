// The price record file through the whole load (gap filling, split adjustment, date texts)
// and then the engine runs of the screens over what was loaded. The bytes go straight to the
// loader's parsing; the file handling is fuzzed with `driver`.
#include "fuzz_support.h"

#include "data/market_data.h"
#include "engine/strategy_index.h"
#include "engine/weekly_engine.h"

#include <QDate>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr float kIndexCode = 1004;

// The market with 300 weekly dates, Fridays from 2018-03-02 on, loaded once: the dates are not
// what this target varies.
soramina::MarketData DatedMarket()
{
    using namespace soramina;
    QByteArray text;
    for (int week = 0; week < kBarSlots; ++week) {
        const QDate date = QDate(2018, 3, 2).addDays(7 * week);
        text += QByteArray::number(date.year() % 100 * 10000 + date.month() * 100 + date.day());
        text += "\r\n";
    }
    MarketData market;
    market.indexCode = kIndexCode;
    if (!BarDatesFromBytes(text, DateFileName(DataPeriod::Week), market).ok) {
        std::fprintf(stderr, "the fixed dates do not load\n");
        std::abort();
    }
    return market;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    static const MarketData dated = DatedMarket();
    static const QString pricePath = PriceFilePath(QString(), DataPeriod::Week, kIndexCode);
    MarketData market = dated;
    if (!BarPricesFromBytes(FuzzBytes(data, size, kPriceFileReadLimit), pricePath, market).ok
        || !CompleteMarketData(pricePath, market).ok)
        return 0;
    const BarSeries& bars = market.bars;
    RequireFiniteBars(bars);

    StrategyIndexSeries series;
    ComputeStrategyIndex(bars, series.index, series.smoothed, bars.lastBar);
    ComputeMajorTrendCurve(bars, series.trend);
    RequireFinite("index", series.index);
    RequireFinite("smoothed", series.smoothed);
    RequireFinite("trend", series.trend);

    BarArray weeklyIndex {};
    BarArray weeklySmoothed {};
    ComputeWeeklyStrategyIndex(bars, weeklyIndex, weeklySmoothed, static_cast<int>(bars.lastBar));
    RequireFinite("weekly index", weeklyIndex);
    RequireFinite("weekly smoothed", weeklySmoothed);
    return 0;
}
