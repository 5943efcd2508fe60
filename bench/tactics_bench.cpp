// One drawing of the tactics screen on a 1920 x 1080 screen: the candle chart
// with its averages and calendar, the volume, the weekly engine, the gauge and the advice read
// from the demo installation's advice files, for this week and for last week; and one step of
// PageUp to the week before, with the window painted.
#include "app/support/tactics_inputs.h"
#include "app/tactics/tactics_screen.h"
#include "bench_support.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include <memory>

using namespace soramina;

namespace {

const QString kDemoDir = QString::fromUtf8(kBenchDemoDir);
constexpr QSizeF kFullHdTwips {1920 * 15, 1080 * 15};

// The demo's bars and the chart surface as the main screen leaves it, and the tactics screen
// drawn on them.
struct TacticsFixture : TacticsInputs
{
    std::unique_ptr<TacticsScreen> screen;

    bool load(benchmark::State& state)
    {
        market.indexCode = 1004;
        if (!LoadMarketData(kDemoDir + QStringLiteral("/hostdata/"), market).ok) {
            state.SkipWithError("the demo installation is missing");
            return false;
        }
        adviceDir = kDemoDir;
        placeMainChart(kFullHdTwips);
        screen = open(kFullHdTwips);
        return true;
    }
};

void BM_DrawTacticsScreen(benchmark::State& state)
{
    TacticsFixture fixture;
    if (!fixture.load(state))
        return;
    TacticsScreen& screen = *fixture.screen;
    const int weeksBack = int(state.range(0));
    for (auto _ : state) {
        screen.drawWeek(weeksBack);
        benchmark::DoNotOptimize(screen.adviceText());
    }
}
BENCHMARK(BM_DrawTacticsScreen)->Arg(0)->Arg(1)->ArgName("lastWeek")->Unit(benchmark::kMillisecond);

// A PageUp on the shown screen: the step one week back drawn into the boxes, and the whole window
// painted (grab paints every control, as the repaint after the step does). The steps walk from
// this week back to the first week, then start again.
void BM_PageUpStep(benchmark::State& state)
{
    TacticsFixture fixture;
    if (!fixture.load(state))
        return;
    TacticsScreen& screen = *fixture.screen;
    screen.show();
    QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    for (auto _ : state) {
        if (screen.weeksBack() == screen.earliestWeek()) {
            state.PauseTiming();
            screen.showWeek(0);
            state.ResumeTiming();
        }
        QCoreApplication::sendEvent(&screen, &pageUp);
        benchmark::DoNotOptimize(screen.grab());
    }
}
BENCHMARK(BM_PageUpStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
