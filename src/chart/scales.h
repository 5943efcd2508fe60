#pragma once

#include "chart/chart_surface.h"

namespace soramina {

// User scales of the surface's boxes: (x1, y1) at the top-left corner, (x2, y2) at the
// bottom-right.
void ScaleChart(const ChartSurface& surface, float x1, float y1, float x2, float y2);
void ScaleCalendar(const ChartSurface& surface, float x1, float y1, float x2, float y2);
void ScaleIndicator(const ChartSurface& surface, float x1, float y1, float x2, float y2);
// The chart from 100 at the top to 0 at the bottom, as the calendar strip leaves it; the main
// screen's bar cursor stands on this scale.
void ScaleChartPercent(const ChartSurface& surface);

} // namespace soramina
