#pragma once

#include "chart/chart_surface.h"
#include "data/bar_series.h"
#include "data/data_period.h"

namespace soramina {

// The weekly candle chart on the chart box: title, legend, price levels, the calendar strip
// (year lines every markInterval months) and one candle per shown bar. Sets firstShownBar from
// lastBar and shownBars. A range without prices draws no levels and no candles.
void DrawCandleChart(
    ChartSurface& surface, const BarSeries& bars, DataPeriod dataPeriod, int markInterval);

} // namespace soramina
