#pragma once

#include "chart/chart_surface.h"
#include "data/bar_series.h"
#include "engine/bar_array.h"

namespace soramina {

// The padded value range of a series over the shown bars: from the first shown bar with a
// close and a non-zero value up to lastBar, the highest value widened by 5 % away from 0 at
// the top and the lowest at the bottom; a bound that is 0 becomes 1 (top) or -1 (bottom).
// A series without a non-zero value there gets 1 and -1.
void SeriesRange(const ChartSurface& surface, const BarSeries& bars, const BarArray& series,
    float& top, float& bottom);

} // namespace soramina
