/*
 * Draws dotted lines on the chart box as separate points, one every spacing from the start
 * coordinate (no dot on it) towards the end. The horizontal spacing depends on how many stored
 * bars lie beyond the shown slots. The vertical spacing is fixed.
 */
#include "chart/dotted_lines.h"

#include "platform/canvas.h"

#include <cmath>

namespace soramina {

namespace {

constexpr float kWidestDotSpacing = 70;
constexpr float kVerticalDotSpacing = 1.2f;

} // namespace

void DottedHLine(const ChartSurface& surface, const BarSeries& bars, float x1, float x2, float y,
    const QColor& color)
{
    if (!surface.chart)
        return;
    // Example: x1 = 0, x2 = 1000 and 100 spare bars give 1000 / 100 * 2.5 = 25 units between dots.
    // A negative spare count gives a negative spacing, and then the loop below never runs.
    const double spareBars = double(bars.lastBar) - double(surface.shownBars);
    float spacing
        = spareBars == 0 ? kWidestDotSpacing : float((double(x2) - double(x1)) / spareBars * 2.5);
    if (spacing > kWidestDotSpacing)
        spacing = kWidestDotSpacing;
    // A zero spacing would divide by zero in the count below, so it draws nothing. The check is
    // also false for NaN, so NaN is stopped here too.
    if (!(spacing != 0) || !std::isfinite(spacing))
        return;
    // The count is rounded to the nearest whole number. With a spacing of 70 over 1000 units that
    // is 14 dots, the last at 980.
    const double count = std::nearbyint((double(x2) - double(x1)) / spacing);
    for (int i = 1; i <= count; ++i)
        surface.chart->point(float(double(x1) + i * double(spacing)), y, color);
}

void DottedVLine(const ChartSurface& surface, float x, float y1, float y2, const QColor& color)
{
    if (!surface.chart)
        return;
    // Example: y1 = 0 and y2 = 10 give nearbyint(8.33) = 8 dots, the last at 9.6. When y2 is below
    // y1 the count is negative and nothing is drawn.
    const double count = std::nearbyint((double(y2) - double(y1)) / double(kVerticalDotSpacing));
    for (int i = 1; i <= count; ++i)
        surface.chart->point(x, float(double(y1) + i * double(kVerticalDotSpacing)), color);
}

} // namespace soramina
