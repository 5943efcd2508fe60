#pragma once

#include "chart/chart_surface.h"
#include "data/bar_series.h"

#include <QColor>

namespace soramina {

// The simple moving average of the raw close over period bars on the chart box (price scale),
// joining the slot centres of the shown bars from the first bar with a full window of data up
// to the centre of the last bar.
void DrawAverageLine(ChartSurface& surface, const BarSeries& bars, int period, const QColor& color);

} // namespace soramina
