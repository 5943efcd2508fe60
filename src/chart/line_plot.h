#pragma once

#include "chart/chart_surface.h"
#include "engine/bar_array.h"
#include "platform/canvas.h"

namespace soramina {

// Values above 2^31 mark missing values of a series; segments touching one are left out.
inline constexpr double kMissingValueMark = 2147483648.0;

// The series as segments between the slot centres of consecutive shown bars, in palette
// colour lineColor, from the first bar that has warmUp bars of data behind it. Returns x of the
// left edge of the last bar's slot, where the main screen's bar cursor goes after its index line.
float ChartLinePlot(const ChartSurface& surface, const BarSeries& bars, int warmUp,
    const BarArray& series, LineStyle style);
// The trend screen's plot: the same segments, solid at line width 2; the width is 1 afterwards.
void SeriesLinePlot(
    const ChartSurface& surface, const BarSeries& bars, int warmUp, const BarArray& series);

} // namespace soramina
