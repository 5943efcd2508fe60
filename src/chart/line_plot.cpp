/*
 * Draws a series as segments that join the slot centres of neighbouring bars. It leaves out bars
 * without a close, bars still inside the warm-up and segments that touch a missing-value mark.
 * ChartLinePlot sets the caller's line style and returns a slot position. SeriesLinePlot draws the
 * same segments at width 2 inside a PenGuard.
 */
#include "chart/line_plot.h"

#include "chart/bar_slots.h"
#include "chart/palette.h"
#include "chart/pen_guard.h"

namespace soramina {

namespace {

// Draws the segments (when there is a chart) and returns x of the slot after the last bar's slot.
float PlotSegments(
    const ChartSurface& surface, const BarSeries& bars, int warmUp, const BarArray& series)
{
    // Example: with the first close in slot 3 and a warmUp of 5, segments start at bar 7. A warmUp
    // of 1 starts at the first bar with a close.
    const int firstUsable = FirstSlotWithClose(bars) + warmUp - 1;
    const double pitch = surface.barPitch;
    const QColor color = PaletteColor(surface.lineColor);
    // x is the right edge of the current slot, so x - pitch/2 and x + pitch/2 are the centres of
    // bar i and bar i + 1.
    float x = float(surface.plotLeft + pitch);
    const int last = BarNumber(bars.lastBar);
    for (int i = surface.firstShownBar; i <= last - 1; ++i) {
        const float value = SlotAt(series, i);
        const float next = SlotAt(series, i + 1);
        // Only bar i must have a close; the close of bar i + 1 is not tested.
        if (surface.chart && SlotAt(bars.close, i) != 0 && i >= firstUsable
            && !(value > kMissingValueMark) && !(next > kMissingValueMark)) {
            surface.chart->line(float(x - pitch / 2), value, float(x + pitch / 2), next, color);
        }
        // x moves on even when no segment is drawn. Example: plotLeft 0, pitch 10, bars 1 to 5: x
        // ends at 50, and ChartLinePlot returns 40, the left edge of bar 5's slot.
        x = float(x + pitch);
    }
    return x;
}

} // namespace

float ChartLinePlot(const ChartSurface& surface, const BarSeries& bars, int warmUp,
    const BarArray& series, LineStyle style)
{
    if (surface.chart)
        surface.chart->setLineStyle(style);
    const float x = PlotSegments(surface, bars, warmUp, series);
    return float(double(x) - surface.barPitch);
}

void SeriesLinePlot(
    const ChartSurface& surface, const BarSeries& bars, int warmUp, const BarArray& series)
{
    if (!surface.chart)
        return;
    surface.chart->setLineStyle(LineStyle::Solid);
    // The guard is made after the style is set to Solid, so Solid is the style it restores. It
    // also restores width and colour on return.
    const PenGuard pen(*surface.chart);
    surface.chart->setLineWidth(2);
    PlotSegments(surface, bars, warmUp, series);
}

} // namespace soramina
