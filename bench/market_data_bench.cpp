// Loading the demo installation's bars, and the number texts the screens print.
#include "data/market_data.h"
#include "platform/numtext.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoadMarketData(benchmark::State& state)
{
    const QString dataDir = QStringLiteral(SORAMINA_BUILD_DIR "/demo/hostdata/");
    for (auto _ : state) {
        soramina::MarketData data;
        data.indexCode = 1004;
        const soramina::LoadResult result = soramina::LoadMarketData(dataDir, data);
        if (!result.ok) {
            state.SkipWithError("the demo installation is missing");
            break;
        }
        benchmark::DoNotOptimize(data.bars.adjClose[300]);
    }
}
BENCHMARK(BM_LoadMarketData);

// A text of a float that changes every time, as a readout would.
void BM_FloatText(benchmark::State& state, QString (*text)(float), float start)
{
    float value = start;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text(value));
        value += 0.25f;
    }
}
BENCHMARK_CAPTURE(BM_FloatText, DecimalText, soramina::DecimalText, 28345.67f);
BENCHMARK_CAPTURE(BM_FloatText, NumberText, soramina::NumberText, 51.25f);

} // namespace

BENCHMARK_MAIN();
