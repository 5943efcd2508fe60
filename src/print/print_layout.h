#pragma once

#include "chart/chart_surface.h"

namespace soramina {

// Where the printed charts stand on the page, in twips from the top-left corner of the
// printable area (y grows downwards).
struct PrintLayout
{
    float left = 1250; // left edge of the frame and of every chart
    float width = 9130; // width of the frame and of every chart
    float baseTop = 4000; // reference top of a page's first chart
    float top = 4000; // top of the chart being printed
    float height = 0; // printed height of one chart: the screen chart's shape at `width`
    float plotLeft = 0; // page x where the bar slots begin
    float pitch = 0; // printed length of one line segment
    float valueScale = 0; // page units per unit of the charted value
};

// The printed height that keeps the shape of the screen chart.
inline float PrintedChartHeight(const PrintLayout& layout, const ChartSurface& surface)
{
    return float(double(layout.width) * surface.height / surface.width);
}

// Page x of a screen x of the chart.
inline double PageX(const PrintLayout& layout, const ChartSurface& surface, double screenX)
{
    return layout.left + screenX * layout.width / surface.width;
}

// Page y of a value on the chart being printed, whose top edge stands for topValue.
inline double PageY(const PrintLayout& layout, double topValue, double value)
{
    return layout.top + (topValue - value) * layout.valueScale;
}

} // namespace soramina
