#pragma once

#include "chart/chart_surface.h"
#include "data/bar_series.h"

namespace soramina {

// Scales the chart to the value range (valueTop, valueBottom) with a margin of 0.2 step: the
// scale of the index grid and of every line drawn over it.
void ScaleIndexChart(const ChartSurface& surface, float step);
// Scales the chart as above and draws 11 dotted level lines from bottomLevel upwards, each
// labelled in the left margin.
void MainIndexGrid(
    const ChartSurface& surface, const BarSeries& bars, float bottomLevel, float step);

} // namespace soramina
