#pragma once

#include "chart/chart_surface.h"
#include "data/bar_series.h"

namespace soramina {

struct VolumeRange
{
    double highest = 0;
    double lowest = 0; // lowest non-zero volume
};

VolumeRange ShownVolumeRange(const ChartSurface& surface, const BarSeries& bars);
// The volume of the shown bars on the indicator box (which the caller has cleared and made
// the chart box as well): levels, title and one outlined bar per shown bar. Sets valueTop
// and valueBottom to the box's range.
void DrawVolumeBox(ChartSurface& surface, const BarSeries& bars);
// Scales the indicator box to (valueTop, valueBottom) and draws four labelled dotted levels.
void DrawVolumeLevels(const ChartSurface& surface, const BarSeries& bars, float level1,
    float level2, float level3, float level4);

} // namespace soramina
