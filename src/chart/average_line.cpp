/*
 * Draws a moving average as line segments that join the centre of each shown slot to the centre of
 * the next, on the price scale.
 */
#include "chart/average_line.h"

#include "chart/bar_slots.h"
#include "chart/price_range.h"
#include "engine/checked_arithmetic.h"
#include "engine/indicators.h"
#include "platform/canvas.h"

namespace soramina {

void DrawAverageLine(ChartSurface& surface, const BarSeries& bars, int period, const QColor& color)
{
    if (!surface.chart || period < 1 || period > kBarSlots || !ApplyPriceScale(surface, bars))
        return;
    // An overflow of the running sum ends the average where it happened; the rest stays 0.
    BarArray average {};
    EndOnArithmeticFault([&] { SimpleAverage(bars.close, period, average); });
    // If the first close is in slot 5 and the period is 13, the line starts at slot 17, the first
    // slot whose window holds 13 closes.
    const int firstUsable = FirstSlotWithClose(bars) + period - 1;
    const double pitch = surface.barPitch;
    const int last = BarNumber(bars.lastBar);
    // The loop stops one before the last bar because each segment reaches slot i + 1; right -
    // pitch / 2 is the centre of window slot i - firstShownBar.
    for (int i = surface.firstShownBar; i <= last - 1; ++i) {
        if (SlotAt(bars.close, i) != 0 && i >= firstUsable) {
            const double right = surface.plotLeft + double(i - surface.firstShownBar + 1) * pitch;
            surface.chart->line(float(right - pitch / 2), SlotAt(average, i),
                float(right + pitch / 2), SlotAt(average, i + 1), color);
        }
    }
}

} // namespace soramina
