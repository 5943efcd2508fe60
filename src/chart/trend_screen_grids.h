#pragma once

#include "chart/chart_surface.h"
#include "data/bar_series.h"

namespace soramina {

// The strategy index chart of the trend screen: scales the chart from valueTop + 10 down to
// valueBottom - 5 and draws six dotted levels start, start + step ... with their labels 4
// units above each level.
void IndexGrid(const ChartSurface& surface, const BarSeries& bars, float start, float step);

// The trend chart: scales the chart from top with headroom (x 1.3 for the half-size chart of
// display 3, x 1.1 otherwise) down to bottom and draws the multiples of 5 or 10 strictly
// between bottom and top as dotted levels with labels. The step is 10 when the bound of
// larger magnitude (the top on a tie) is 20 or more, 5 otherwise.
void TrendGrid(
    const ChartSurface& surface, const BarSeries& bars, int mode, float top, float bottom);

} // namespace soramina
