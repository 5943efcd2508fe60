/*
 * Draws the trend screen's dotted level grids, each with its labels, after scaling the chart box
 * so the levels land in value units. Both functions require surface.chart to be set, since they
 * use it directly.
 */
#include "chart/trend_screen_grids.h"

#include "chart/dotted_lines.h"
#include "chart/scales.h"
#include "platform/canvas.h"
#include "platform/numtext.h"

#include <cmath>

namespace soramina {

namespace {

const QColor kGuideColor(0, 64, 0);
constexpr double kLabelPointSize = 10.5;

} // namespace

void IndexGrid(const ChartSurface& surface, const BarSeries& bars, float start, float step)
{
    Canvas& chart = *surface.chart;
    ScaleChart(surface, 0, float(double(surface.valueTop) + 10), surface.scaleWidth,
        float(double(surface.valueBottom) - 5));
    for (int i = 0; i <= 5; ++i) {
        // Example: start 0 and step 20 give levels 0, 20 … 100.
        const float level = float(double(start) + double(i) * step);
        DottedHLine(surface, bars, surface.plotLeft, surface.scaleWidth, level, kGuideColor);
        chart.setCurrentPosition(0, float(double(level) + 4));
        // The label size is set again before each print.
        chart.setFontSize(kLabelPointSize);
        chart.print(NumberText(level));
    }
    chart.setLineStyle(LineStyle::Solid);
}

void TrendGrid(
    const ChartSurface& surface, const BarSeries& bars, int mode, float top, float bottom)
{
    Canvas& chart = *surface.chart;
    // Display 3 uses subWidth both for the scale and for where the dotted levels end.
    const float width = mode == 3 ? surface.subWidth : surface.scaleWidth;
    const double headroom = mode == 3 ? 1.3 : 1.1;
    ScaleChart(surface, 0, float(double(top) * headroom), width, bottom);

    // Example: top 35 and bottom -8 give larger 35, so the step is 10. The candidate levels -50 …
    // 50 then leave 0, 10, 20 and 30.
    const float larger = std::fabs(top) >= std::fabs(bottom) ? top : bottom;
    const int step = larger < 20 ? 5 : 10;
    for (int i = -5; i <= 5; ++i) {
        const int level = step * i;
        // The test is strict, so a level equal to either bound is skipped. Only the eleven
        // multiples from -5 to 5 steps are candidates.
        if (!(bottom < level && level < top))
            continue;
        DottedHLine(surface, bars, surface.plotLeft, width, float(level), kGuideColor);
        // The label stands 1.2 units above its level.
        chart.setCurrentPosition(0, float(level + 1.2));
        chart.setFontSize(kLabelPointSize);
        chart.print(NumberText(float(level)));
    }
}

} // namespace soramina
