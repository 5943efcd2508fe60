/*
 * Draws a series as short segments, one for each pair of neighbouring shown bars, scaled to the
 * chart being printed.
 */
#include "print/print_line_plot.h"

#include "chart/line_plot.h"
#include "chart/palette.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace soramina {

namespace {

bool HasClose(const BarSeries& bars, int slot)
{
    return slot >= 0 && slot <= kBarSlots && bars.close[std::size_t(slot)] != 0;
}

float ValueAt(const BarArray& series, int slot)
{
    return slot >= 0 && slot <= kBarSlots ? series[std::size_t(slot)] : 0.0f;
}

} // namespace

void PrintLinePlot(Canvas& printer, const PrintState& state, int start, const BarArray& series,
    float topValue, LineStyle style)
{
    const ChartSurface& surface = state.surface;
    const PrintLayout& layout = state.layout;
    // The first slot from 1 with a nonzero close, or kBarSlots + 1 when none has one.
    int firstWithData = 1;
    while (firstWithData <= kBarSlots && !HasClose(state.bars, firstWithData))
        ++firstWithData;
    printer.setLineStyle(style);

    const QColor color = PaletteColor(surface.lineColor);
    const int last = int(std::nearbyint(std::clamp(state.bars.lastBar, -1.0f, float(kBarSlots))));
    const double halfPitch = double(layout.pitch) / 2;
    // x starts one bar pitch in, at the boundary of slots i and i + 1. When layout.pitch is the
    // bar pitch in page units, as the trend page sets it, each segment runs from the middle of
    // slot i to the middle of the next. x advances on skipped slots as well.
    double x = double(surface.plotLeft) + surface.barPitch;
    for (int i = surface.firstShownBar; i <= last - 1; ++i, x += surface.barPitch) {
        const float from = ValueAt(series, i);
        const float to = ValueAt(series, i + 1);
        // With data from slot 1 and start 30, the first segment drawn begins at slot 30.
        if (!HasClose(state.bars, i) || i < firstWithData + start - 1 || from > kMissingValueMark
            || to > kMissingValueMark)
            continue;
        const double pageX = PageX(layout, surface, x);
        printer.line(float(pageX - halfPitch), float(PageY(layout, topValue, from)),
            float(pageX + halfPitch), float(PageY(layout, topValue, to)), color);
    }
}

} // namespace soramina
