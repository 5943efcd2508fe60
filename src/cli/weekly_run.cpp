/*
 * Runs the weekly engine at one bar onto fresh arrays, and builds the refusal line for a stock
 * code's weekly advice.
 */
#include "cli/weekly_run.h"

#include "cli/cli_output.h"
#include "engine/weekly_engine.h"

namespace soramina {

WeeklyRun RunWeeklyEngine(const BarSeries& bars, int p)
{
    WeeklyRun run;
    run.p = p;
    ComputeWeeklyStrategyIndex(bars, run.index, run.smoothed, run.p, &run.components);
    return run;
}

QString StockAdviceRefusal(const QString& command, float indexCode)
{
    return QStringLiteral("%1: 指数コード %2 には銘柄ごとの戦略指示が要りますが、このシステムにはありません。")
        .arg(command, ShortestText(indexCode));
}

} // namespace soramina
