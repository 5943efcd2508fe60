#pragma once

#include "chart/chart_surface.h"
#include "data/bar_series.h"

#include <QColor>

namespace soramina {

// Dots spaced 2.5 bar slots of the window's width apart, at most 70 units, from x1 (without a
// dot) to x2 at height y on the chart box. With fewer stored bars than shown slots nothing is
// drawn; with exactly as many the dots are 70 units apart.
void DottedHLine(const ChartSurface& surface, const BarSeries& bars, float x1, float x2, float y,
    const QColor& color);
// Dots 1.2 units apart from y1 (without a dot) to y2 at x on the chart box.
void DottedVLine(const ChartSurface& surface, float x, float y1, float y2, const QColor& color);

} // namespace soramina
