// One drawing of the tactics screen on a 1920 x 1080 screen (SenryakuSiji): the candle chart
// with its averages and calendar, the volume, the weekly engine, the gauge and the advice read
// from the demo installation's advice files, for this week and for last week.
#include "app/menu/main_layout.h"
#include "app/tactics/tactics_screen.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

using namespace soramina;

namespace {

const QString kDemoDir = QString::fromUtf8(kBenchDemoDir);
constexpr QSizeF kFullHdTwips {1920 * 15, 1080 * 15};

void BM_SenryakuSiji(benchmark::State& state)
{
    MarketData market;
    market.indexCode = 1004;
    if (!LoadMarketData(kDemoDir + QStringLiteral("/hostdata/"), market).ok) {
        state.SkipWithError("the demo installation is missing");
        return;
    }
    // The chart surface as the main screen leaves it.
    const MainLayout main = LayOutMainScreen(kFullHdTwips, 0.05f);
    ChartSurface surface;
    surface.width = surface.fullWidth = surface.scaleWidth = main.chart.width;
    surface.height = main.chart.height;
    ChartPitches pitches;
    float calendarHeightFraction = 0.05f;
    frmOraSTotal screen({surface, pitches, market, calendarHeightFraction, kDemoDir}, kFullHdTwips);
    const bool lastWeek = state.range(0) != 0;
    for (auto _ : state) {
        screen.SenryakuSiji(lastWeek);
        benchmark::DoNotOptimize(screen.adviceText());
    }
}
BENCHMARK(BM_SenryakuSiji)->Arg(0)->Arg(1)->ArgName("lastWeek")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
