/*
 * Prints the strategy index, its smoothed copy and the major trend curve of the loaded bars as
 * CSV, one row for each slot from 1 to kBarSlots; the command takes no arguments.
 */
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "engine/strategy_index.h"

namespace soramina {

int RunSeries(CliContext& context, const QStringList& args)
{
    if (!args.isEmpty())
        return CliFail(context,
            QStringLiteral("series: 引数はいりません: %1").arg(Echoed(args)));
    const BarSeries& bars = context.market.bars;
    StrategyIndexSeries series;
    // Both index series are computed with the loaded last bar as their limit.
    ComputeStrategyIndex(bars, series.index, series.smoothed, bars.lastBar);
    ComputeMajorTrendCurve(bars, series.trend);
    QTextStream& out = *context.out;
    out << "slot,index,smoothed,trend\n";
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        out << ShortestText(std::int32_t(slot)) << ',' << ShortestText(series.index[slot]) << ','
            << ShortestText(series.smoothed[slot]) << ',' << ShortestText(series.trend[slot])
            << '\n';
    }
    return 0;
}

} // namespace soramina
