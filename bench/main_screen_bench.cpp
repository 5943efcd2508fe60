// One drawing of the main screen's strategy index chart on a 1920 x 1080
// screen, over the demo installation in the build folder.
#include "app/app_state.h"
#include "app/menu/main_screen.h"
#include "bench_support.h"
#include "data/market_data.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace soramina {
namespace {

const QSizeF kScreen1920x1080(28800, 16200);

void BM_StrategyChart(benchmark::State& bench)
{
    AppState state;
    state.paths.programDir = QString::fromUtf8(kBenchDemoDir);
    const DriverRead driver = ReadDriverFile(state.paths.programDir);
    QDir::setCurrent(state.paths.programDir);
    state.paths.dataDir = driver.dataDir;
    state.paths.hostType = ReadHostType(driver.dataDir).hostType;
    MainScreen main(state, kScreen1920x1080);
    if (const LoadResult loaded = main.load(); !loaded.ok) {
        bench.SkipWithError(loaded.message.toLocal8Bit().constData());
        return;
    }
    for (auto _ : bench)
        main.redrawChart();
}
BENCHMARK(BM_StrategyChart)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace soramina

int main(int argc, char** argv)
{
    return soramina::RunWidgetBenchmarks(argc, argv);
}
