#include "cli/weekly_run.h"

#include "engine/weekly_engine.h"

namespace soramina {

WeeklyRun RunWeeklyEngine(const BarSeries& bars, int p)
{
    WeeklyRun run;
    run.p = p;
    ComputeWeeklyStrategyIndex(bars, run.index, run.smoothed, run.p, &run.components);
    return run;
}

} // namespace soramina
