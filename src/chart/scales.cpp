/*
 * Sets the user scales of the surface's chart, calendar and indicator boxes. Each call acts only
 * when that box's canvas pointer is set, so surfaces without some boxes pass through silently.
 */
#include "chart/scales.h"

#include "platform/canvas.h"

namespace soramina {

void ScaleChart(const ChartSurface& surface, float x1, float y1, float x2, float y2)
{
    if (surface.chart)
        surface.chart->setScale(x1, y1, x2, y2);
}

void ScaleCalendar(const ChartSurface& surface, float x1, float y1, float x2, float y2)
{
    if (surface.calendar)
        surface.calendar->setScale(x1, y1, x2, y2);
}

void ScaleChartPercent(const ChartSurface& surface)
{
    ScaleChart(surface, 0, 100, surface.scaleWidth, 0);
}

void ScaleIndicator(const ChartSurface& surface, float x1, float y1, float x2, float y2)
{
    if (surface.indicator)
        surface.indicator->setScale(x1, y1, x2, y2);
}

} // namespace soramina
