// soramina-cli history on the demo installation, in process: the load, one weekly engine run and
// advice choice for each of the 300 weeks, and the CSV text.
#include "bench_support.h"
#include "cli/cli_run.h"

#include <QStringList>
#include <QTextStream>
#include <benchmark/benchmark.h>

using namespace soramina;

namespace {

void BM_History(benchmark::State& state)
{
    const QStringList arguments {QStringLiteral("--install-dir"), QString::fromUtf8(kBenchDemoDir),
        QStringLiteral("history")};
    for (auto _ : state) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        if (RunCli(arguments, outStream, errStream) != 0) {
            state.SkipWithError("the demo installation is missing");
            return;
        }
        outStream.flush();
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_History)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
