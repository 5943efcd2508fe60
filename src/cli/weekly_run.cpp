#include "cli/weekly_run.h"

#include "engine/weekly_engine.h"

#include <cmath>

namespace soramina {

WeeklyRun RunWeeklyEngine(const BarSeries& bars, bool lastWeek)
{
    WeeklyRun run;
    run.p = int(std::lround(bars.lastBar)) - (lastWeek ? 1 : 0);
    ComputeWeeklyStrategyIndex(bars, run.index, run.smoothed, run.p, &run.components);
    return run;
}

} // namespace soramina
