#pragma once

#include "chart/chart_surface.h"
#include "data/bar_series.h"

namespace soramina {

struct PriceBounds
{
    float top = 0;
    float bottom = 0;
};

// The highest high and lowest non-zero low of the bars that fit the window, padded by 5 %;
// kept in priceTop and priceBottom as well.
PriceBounds ShownPriceRange(ChartSurface& surface, const BarSeries& bars);
// Scales the chart box to the shown price range, larger prices higher. A range of zero height
// (no prices shown) cannot be scaled: the scale stays and the result is false.
bool ApplyPriceScale(ChartSurface& surface, const BarSeries& bars);

} // namespace soramina
