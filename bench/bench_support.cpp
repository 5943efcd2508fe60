/*
 * Builds the bar series the benchmarks measure and starts benchmark programs that draw widgets.
 * GeneratedMarket fills slots 1 to kBarSlots with an oscillating weekly price path and its dates.
 * DemoOrGeneratedBars prefers the bars loaded from the demo installation and falls back to the
 * generated ones. RunWidgetBenchmarks creates the QApplication before Google Benchmark runs the
 * registered cases.
 */
#include "bench_support.h"

#include "data/install_paths.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace soramina {

MarketData GeneratedMarket()
{
    MarketData market;
    BarSeries& bars = market.bars;
    const QDate last(2023, 11, 24);
    double price = 15000;
    // Slots count from 1, so slot 0 keeps its default value.
    for (int i = 1; i <= kBarSlots; ++i) {
        // Each week scales the price by a factor within 3% of 1, so the series wanders but stays
        // positive.
        price *= 1 + 0.03 * std::sin(i * 0.37) * std::cos(i * 0.11);
        const float close = float(price);
        const float open = float(price * (1 - 0.01 * std::sin(i * 1.3)));
        bars.open[i] = bars.adjOpen[i] = open;
        bars.close[i] = bars.adjClose[i] = close;
        // High and low lie 1% outside the larger and smaller of open and close, so every bar
        // brackets its body.
        bars.high[i] = bars.adjHigh[i] = std::max(open, close) * 1.01f;
        bars.low[i] = bars.adjLow[i] = std::min(open, close) * 0.99f;
        bars.volume[i] = std::round(100000 + 50000 * std::sin(i * 0.7));
        // For i = kBarSlots the offset is zero, which makes the last slot the last date; each
        // earlier slot is seven days before the next.
        const QDate date = last.addDays(7 * (i - kBarSlots));
        // The short date is YYMMDD, for example 231124, while the long date keeps all four year
        // digits.
        bars.dateShort[i] = float(date.year() % 100 * 10000 + date.month() * 100 + date.day());
        bars.dateLong[i] = date.year() * 10000 + date.month() * 100 + date.day();
    }
    bars.firstBar = 1;
    bars.lastBar = kBarSlots;
    market.savedLastBar = kBarSlots;
    market.working = market.saved
        = {QStringLiteral("2023"), QStringLiteral("11"), QStringLiteral("24")};
    return market;
}

BarSeries DemoOrGeneratedBars()
{
    const DriverRead driver = ReadDriverFile(QString::fromUtf8(kBenchDemoDir));
    if (driver.status == DriverStatus::Ok) {
        MarketData market;
        market.indexCode = IndexCodeForHostType(ReadHostType(driver.dataDir).hostType);
        // Falls through to the generated bars when the load fails or has fewer than
        // kMinimumLastBar bars.
        if (LoadMarketData(driver.dataDir, market).ok && market.bars.lastBar >= kMinimumLastBar)
            return market.bars;
    }
    return GeneratedMarket().bars;
}

int RunWidgetBenchmarks(int argc, char** argv)
{
    // A platform the user has already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace soramina
