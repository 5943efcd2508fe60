#include "chart/series_range.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace soramina {

namespace {

int WholeBar(float bar)
{
    // Rounds lastBar to the nearest bar after clamping it to -1..kBarSlots, so the loops below
    // stay within the slots. Example: 12.6 gives 13.
    return int(std::nearbyint(std::clamp(bar, -1.0f, float(kBarSlots))));
}

// A padded bound kept inside the float range.
float Padded(float value, double factor)
{
    // Without the clamp, a value near FLT_MAX times 1.05 would become infinite when converted to
    // float.
    return float(std::clamp(double(value) * factor, -double(FLT_MAX), double(FLT_MAX)));
}

} // namespace

void SeriesRange(const ChartSurface& surface, const BarSeries& bars, const BarArray& series,
    float& top, float& bottom)
{
    top = 1;
    bottom = -1;
    const int last = WholeBar(bars.lastBar);
    // Slot 0 is never looked at.
    int s = std::max<int>(surface.firstShownBar, 1);
    while (s <= last && bars.close[std::size_t(s)] == 0)
        ++s;
    // The scan stops at last, so s always indexes a slot; the check below then rejects a zero
    // value there.
    while (s < last && series[std::size_t(s)] == 0)
        ++s;
    if (s > last || series[std::size_t(s)] == 0)
        return;

    float max = series[std::size_t(s)];
    float min = max;
    for (int i = s; i <= last; ++i) {
        max = std::max(max, series[std::size_t(i)]);
        min = std::min(min, series[std::size_t(i)]);
    }
    // Example: a max of 200 and a min of 30 give 210 and 28.5. A max of -10 and a min of -50 give
    // -9.5 and -52.5.
    top = max > 0 ? Padded(max, 1.05) : max < 0 ? Padded(max, 0.95) : 1.0f;
    bottom = min > 0 ? Padded(min, 0.95) : min < 0 ? Padded(min, 1.05) : -1.0f;
}

} // namespace soramina
