#include "app/menu/smoothed_overlay.h"

#include "app/menu/strategy_chart.h"
#include "chart/index_grid.h"
#include "chart/line_plot.h"
#include "chart/palette.h"
#include "chart/pen_guard.h"
#include "chart/scales.h"
#include "engine/strategy_index.h"
#include "platform/canvas.h"

namespace soramina {

void ToggleSmoothedOverlay(AppState& state)
{
    state.market.working = state.market.saved;
    state.surface.chart->setPersistentImage(false);
    state.smoothShown = state.smoothShown == 0 ? 1 : 0;
    // Once drawn the line stays; drawing it over itself would only thicken its edges.
    if (state.smoothShown == 1 && !state.smoothedLineDrawn)
        DrawSmoothedLine(state);
}

void DrawSmoothedLine(AppState& state)
{
    ChartSurface& surface = state.surface;
    Canvas& chart = *surface.chart;
    const PenGuard pen(chart);
    chart.setLineWidth(2);
    chart.setPersistentImage(true);
    surface.lineColor = palette::kRed;
    // The calendar strip has left the chart on its 0..100 scale; the index line was drawn on the
    // grid's scale.
    ScaleIndexChart(surface, kMainGridStep);
    ChartLinePlot(
        surface, state.market.bars, kFirstIndexBar, state.mainIndex.smoothed, LineStyle::Solid);
    ScaleChartPercent(surface);
    chart.setPersistentImage(false);
    state.smoothedLineDrawn = true;
}

} // namespace soramina
