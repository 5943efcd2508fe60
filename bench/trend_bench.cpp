// One redraw of the trend screen's display 3 (both half-size charts) on a 1920 x 1080 screen:
// both series computed from 300 weekly bars, grids, titles, lines and date strips drawn into
// the picture boxes' images.
#include "app/page_printer.h"
#include "app/support/trend_inputs.h"
#include "app/trend/trend_screen.h"
#include "app/widgets/messenger.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

using namespace soramina;

namespace {

void BM_RedrawTrendBothCharts(benchmark::State& state)
{
    TrendInputs inputs;
    inputs.market = GeneratedMarket();
    inputs.lastBarReadout = QStringLiteral("2023年11月24日");
    DefaultPagePrinter printer;
    MessageBoxMessenger messenger;
    TrendScreen screen(inputs.screenState(), printer, messenger, QSizeF(1920 * 15, 1080 * 15));
    for (auto _ : state) {
        screen.redrawCharts();
        benchmark::DoNotOptimize(inputs.series.trend);
    }
}
BENCHMARK(BM_RedrawTrendBothCharts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
