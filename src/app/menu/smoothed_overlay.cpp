#include "app/menu/smoothed_overlay.h"

#include "chart/line_plot.h"
#include "platform/canvas.h"

namespace soramina {
namespace {

constexpr int kWarmUpBars = 31;
constexpr int kLightRed = 12;

} // namespace

void ToggleSmoothedOverlay(AppState& state)
{
    state.market.working = state.market.saved;
    Canvas& chart = *state.surface.chart;
    chart.setPersistentImage(false);
    state.smoothShown = state.smoothShown == 0 ? 1 : 0;
    chart.setLineWidth(2);
    if (state.smoothShown == 1) {
        chart.setPersistentImage(true);
        state.surface.lineColor = kLightRed;
        ChartLinePlot(state.surface, state.market.bars, kWarmUpBars, state.mainIndex.smoothed,
            LineStyle::Solid, state.cursorX);
        chart.setPersistentImage(false);
    }
    chart.setLineWidth(1);
}

} // namespace soramina
