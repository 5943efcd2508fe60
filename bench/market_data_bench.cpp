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

void BM_DecimalTextFloat(benchmark::State& state)
{
    float value = 28345.67f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(soramina::DecimalText(value));
        value += 0.01f;
    }
}
BENCHMARK(BM_DecimalTextFloat);

void BM_NumberTextFloat(benchmark::State& state)
{
    float value = 51.25f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(soramina::NumberText(value));
        value += 0.5f;
    }
}
BENCHMARK(BM_NumberTextFloat);

} // namespace

BENCHMARK_MAIN();
