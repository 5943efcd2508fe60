#pragma once

#include "chart/chart_surface.h"
#include "data/market_data.h"
#include "engine/strategy_index.h"

#include <array>
#include <cstdint>

namespace soramina {

class Canvas;

// What the trend screen's drawing reads and writes of the shared state.
struct TrendChartState
{
    ChartSurface& surface;
    ChartPitches& pitches; // found again at the load
    const MarketData& market;
    StrategyIndexSeries& series; // index and trend are overwritten by every redraw
    float& trendTop; // padded range of the trend curve over the shown bars
    float& trendBottom;
    std::uint8_t& activeChart; // the chart pair being drawn
};

// The picture boxes of the trend screen: chart 0 (strategy index), chart 1 (trend curve) and
// the date strip under each.
struct TrendBoxes
{
    std::array<Canvas*, 2> charts {};
    std::array<Canvas*, 2> calendars {};
};

// Chart modes (the display options): the index chart alone, the trend chart alone, both.
inline constexpr int kIndexChartMode = 1;
inline constexpr int kTrendChartMode = 2;
inline constexpr int kBothChartsMode = 3;

// Clears every box, sets the first shown bar (at least 1) and draws the mode's charts.
void RedrawTrendCharts(TrendChartState& state, const TrendBoxes& boxes, int mode);

// Procedure TaiseiChart: computes the strategy index and the trend curve from the bars into the
// shared series, the trend's padded range, and draws the charts and date strips of the mode into
// the boxes that the caller has placed.
void DrawTrendCharts(TrendChartState& state, const TrendBoxes& boxes, int mode);

} // namespace soramina
