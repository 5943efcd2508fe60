#pragma once

#include "chart/chart_surface.h"
#include "data/bar_series.h"
#include "data/data_period.h"

namespace soramina {

// Month and year marks of the shown bars in the calendar box (scaled 0..20) and dotted year
// lines on the chart (scaled 0..100, which it keeps). Weekly bars mark months 3, 6, 9 and 12;
// a year line stands at each marked month that is a multiple of yearLinePeriod.
void CalendarStrip(
    const ChartSurface& surface, const BarSeries& bars, DataPeriod dataPeriod, int yearLinePeriod);
// The trend screen's strip (procedure TaiseiCalendar): weekly bars mark a month, with a dotted line
// on the chart, where month mod quarterDivisor is 1 (January, April, July, October for 3).
void TrendCalendar(
    const ChartSurface& surface, const BarSeries& bars, DataPeriod dataPeriod, int quarterDivisor);

} // namespace soramina
