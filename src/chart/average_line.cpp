#include "chart/average_line.h"

#include "chart/bar_slots.h"
#include "chart/price_range.h"
#include "engine/bar_array.h"
#include "platform/canvas.h"

namespace soramina {

namespace {

// Stand-in for the engine's simple average until it is available here.
void SimpleAverage(const SlotArray<float>& values, BarArray& average, int n)
{
    if (n < 1 || n > kBarSlots)
        return;
    float sum = 0;
    for (int j = 1; j <= n; ++j)
        sum = float(double(sum) + values[std::size_t(j)]);
    average[std::size_t(n)] = float(double(sum) / n);
    for (int j = n + 1; j <= kBarSlots; ++j) {
        sum = float(double(sum) - values[std::size_t(j - n)] + values[std::size_t(j)]);
        average[std::size_t(j)] = float(double(sum) / n);
    }
}

} // namespace

void DrawAverageLine(ChartSurface& surface, const BarSeries& bars, int period, const QColor& color)
{
    if (!surface.chart || !ApplyPriceScale(surface, bars))
        return;
    BarArray average {};
    SimpleAverage(bars.close, average, period);
    const int firstUsable = FirstSlotWithClose(bars) + period - 1;
    const double pitch = surface.barPitch;
    const int last = BarNumber(bars.lastBar);
    for (int i = surface.firstShownBar; i <= last - 1; ++i) {
        if (SlotAt(bars.close, i) != 0 && i >= firstUsable) {
            const double right = surface.plotLeft + double(i - surface.firstShownBar + 1) * pitch;
            surface.chart->line(float(right - pitch / 2), SlotAt(average, i),
                float(right + pitch / 2), SlotAt(average, i + 1), color);
        }
    }
}

} // namespace soramina
