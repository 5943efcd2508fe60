/*
 * Draws the printed chart's frame and clips to it. The frame is a fixed 9130 wide from layout.left
 * and reaches 400 below the chart for the date band. ChartFrameRight is shared by drawing and
 * clipping, so both stop at the same right side.
 */
#include "print/page_frame.h"

#include "platform/canvas.h"
#include "print/print_layout.h"

namespace soramina {

namespace {

constexpr double kFrameWidth = 9130;
constexpr double kDateBandHeight = 400;

} // namespace

float ChartFrameRight(const PrintLayout& layout)
{
    return float(double(layout.left) + kFrameWidth);
}

void PrintChartFrame(Canvas& printer, const PrintLayout& layout, float frameTop)
{
    const float left = layout.left;
    const float right = ChartFrameRight(layout);
    const double chartTop = layout.top;
    const double chartBottom = chartTop + layout.height;
    // Example: with top 2000 and height 5000, the chart ends at 7000 and the band at 7400, where
    // both sides stop.
    const float bandBottom = float(chartBottom + kDateBandHeight);
    for (float y : {frameTop, float(chartTop), float(chartBottom), bandBottom})
        printer.line(left, y, right, y);
    for (float x : {left, right})
        printer.line(x, frameTop, x, bandBottom);
}

void ClipToChartFrame(Canvas& printer, const PrintLayout& layout)
{
    const double chartBottom = double(layout.top) + layout.height;
    // The clip starts at layout.top, not at frameTop, so the header strip above the chart lies
    // outside it.
    printer.clipTo(
        layout.left, layout.top, ChartFrameRight(layout), float(chartBottom + kDateBandHeight));
}

} // namespace soramina
