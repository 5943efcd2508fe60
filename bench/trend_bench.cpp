// One redraw of the trend screen's display 3 (both half-size charts) on a 1920 x 1080 screen:
// both series computed from 300 weekly bars, grids, titles, lines and date strips drawn into
// the picture boxes' images.
#include "app/messenger.h"
#include "app/page_printer.h"
#include "app/trend/frm_ora_taisei.h"

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace soramina;

namespace {

MarketData GeneratedMarket()
{
    MarketData market;
    BarSeries& bars = market.bars;
    const QDate last(2023, 11, 24);
    double price = 15000;
    for (int i = 1; i <= kBarSlots; ++i) {
        price *= 1 + 0.03 * std::sin(i * 0.37) * std::cos(i * 0.11);
        const float close = float(price);
        const float open = float(price * (1 - 0.01 * std::sin(i * 1.3)));
        bars.open[i] = bars.adjOpen[i] = open;
        bars.close[i] = bars.adjClose[i] = close;
        bars.high[i] = bars.adjHigh[i] = std::max(open, close) * 1.01f;
        bars.low[i] = bars.adjLow[i] = std::min(open, close) * 0.99f;
        bars.volume[i] = std::round(100000 + 50000 * std::sin(i * 0.7));
        const QDate date = last.addDays(7 * (i - kBarSlots));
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

void BM_RedrawTaiseiBothCharts(benchmark::State& state)
{
    MarketData market = GeneratedMarket();
    ChartSurface surface;
    ChartPitches pitches;
    StrategyIndexSeries series;
    float trendTop = 0;
    float trendBottom = 0;
    std::uint8_t activeChart = 0;
    PrintLayout printLayout;
    const QString readout = QStringLiteral("2023年11月24日");
    DefaultPagePrinter printer;
    MessageBoxMessenger messenger;
    frmOraTaisei screen({{surface, pitches, market, series, trendTop, trendBottom, activeChart},
                            printLayout, readout},
        printer, messenger, QSizeF(1920 * 15, 1080 * 15));
    for (auto _ : state) {
        screen.redrawTaisei();
        benchmark::DoNotOptimize(series.trend);
    }
}
BENCHMARK(BM_RedrawTaiseiBothCharts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
