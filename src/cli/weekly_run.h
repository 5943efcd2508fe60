#pragma once

#include "data/bar_series.h"
#include "engine/bar_array.h"
#include "engine/strategy_components.h"

#include <QString>

namespace soramina {

// The weekly engine as the tactics screen runs it: evaluated at bar p (the last bar for this
// week, the bar before it for last week), on fresh arrays.
struct WeeklyRun
{
    int p = 0;
    BarArray index {};
    BarArray smoothed {};
    StrategyComponents components;
};

WeeklyRun RunWeeklyEngine(const BarSeries& bars, int p);

// The line that refuses the weekly advice of a stock code, whose advice this system does not
// have; `command` begins it.
QString StockAdviceRefusal(const QString& command, float indexCode);

} // namespace soramina
