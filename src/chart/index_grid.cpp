/*
 * Draws the main screen's index grid. It scales the chart box to the value range widened by a
 * fifth of the step at each end, then draws eleven dotted level lines, each with its number in the
 * left margin. MainIndexGrid calls ScaleIndexChart itself, so the grid and the index lines drawn
 * later share one scale.
 */
#include "chart/index_grid.h"

#include "chart/dotted_lines.h"
#include "chart/scales.h"
#include "platform/canvas.h"
#include "platform/numtext.h"

#include <algorithm>

namespace soramina {

namespace {

double GridMargin(float step)
{
    return 0.2 * double(step);
}

} // namespace

void ScaleIndexChart(const ChartSurface& surface, float step)
{
    const double margin = GridMargin(step);
    ScaleChart(surface, 0, float(double(surface.valueTop) + margin), surface.scaleWidth,
        float(double(surface.valueBottom) - margin));
}

void MainIndexGrid(
    const ChartSurface& surface, const BarSeries& bars, float bottomLevel, float step)
{
    if (!surface.chart)
        return;
    Canvas& chart = *surface.chart;
    const double margin = GridMargin(step);
    ScaleIndexChart(surface, step);
    // Dotted style for the grid; Solid is restored after the loop.
    chart.setLineStyle(LineStyle::Dotted);
    // The lowest label stands on the chart's bottom edge where the margin below its level is
    // lower than the label.
    const double lowestTop = double(surface.valueBottom) - margin + chart.textHeight();
    // Example: bottomLevel 0 and step 10 give levels 0, 10 … 100, each label placed margin = 2
    // above its level.
    for (int k = 0; k <= 10; ++k) {
        const float level = float(double(bottomLevel) + k * double(step));
        DottedHLine(surface, bars, surface.plotLeft, surface.scaleWidth, level, QColor(0, 64, 0));
        // Example: valueBottom 0, margin 2 and a text height of 5 give lowestTop 3. The label of
        // level 0 is then placed at max(2, 3) = 3.
        chart.setCurrentPosition(0, float(std::max(double(level) + margin, lowestTop)));
        chart.print(NumberText(level));
    }
    chart.setLineStyle(LineStyle::Solid);
}

} // namespace soramina
