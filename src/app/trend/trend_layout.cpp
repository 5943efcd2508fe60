/*
 * Lays out the trend screen in twips. The form takes 92% by 85% of the screen; a readout strip and
 * the chart area below it stand at a fixed left, and the buttons and options form a column to
 * their right. PlaceTrendBoxes then divides the chart area for a chart mode, giving each chart a
 * date strip of calendarHeight directly under it.
 */
#include "app/trend/trend_layout.h"

#include "chart/chart_surface.h"

#include <cmath>

namespace soramina {
namespace {

constexpr float kChartLeft = 500;
constexpr float kReadoutTop = 1320;
constexpr float kReadoutHeight = 270;
constexpr float kControlWidth = 1200;
constexpr float kControlHeight = 600;
constexpr float kControlGap = 200;
constexpr double kButtonDrop = 790;
constexpr double kButtonSpacing = 900;
constexpr double kOptionDrop = 3500;
constexpr double kOptionSpacing = 600;

} // namespace

TrendLayout LayOutTrendScreen(QSizeF screenTwips, float calendarHeightFraction)
{
    const double screenWidth = screenTwips.width();
    const double screenHeight = screenTwips.height();
    TrendLayout layout;

    layout.form
        = PlacedFormRect(screenTwips, float(screenWidth * 0.92), float(screenHeight * 0.85));
    const TwipsRect& form = layout.form;

    // A form 20000 twips wide gives charts 16000 wide, and the controls start at 500 + 16000 + 200
    // = 16700.
    const float chartWidth = float(double(form.width) * 0.8);
    layout.readout = {kChartLeft, kReadoutTop, chartWidth, kReadoutHeight};
    layout.chartArea
        = {kChartLeft, layout.readout.bottom(), chartWidth, float(double(form.height) * 0.6)};
    layout.calendarHeight = float(double(form.height) * calendarHeightFraction);

    const float controlLeft = float(double(kChartLeft) + chartWidth + kControlGap);
    // The tops are rounded to whole twips; 900 apart and 600 high, the buttons leave gaps of 300,
    // while the options, 600 apart, touch.
    const double buttonTop = std::nearbyint(form.top + kButtonDrop);
    for (int k = 0; k < kTrendButtonCount; ++k) {
        layout.buttons[std::size_t(k)]
            = {controlLeft, float(buttonTop + k * kButtonSpacing), kControlWidth, kControlHeight};
    }
    const double optionTop = std::nearbyint(form.top + kOptionDrop);
    for (int k = 0; k < kTrendOptionCount; ++k) {
        layout.options[std::size_t(k)]
            = {controlLeft, float(optionTop + k * kOptionSpacing), kControlWidth, kControlHeight};
    }
    return layout;
}

void PlaceTrendBoxes(const TrendLayout& layout, int chartMode, TrendBoxPlaces& places)
{
    const auto place = [&](std::size_t i, const TwipsRect& chart) {
        places.charts[i] = chart;
        places.calendars[i] = {chart.left, chart.bottom(), chart.width, layout.calendarHeight};
    };
    const TwipsRect& area = layout.chartArea;
    // Both charts: the index chart in the area's top-left corner, the trend chart in its
    // bottom-right, each kSubChartFraction of the area's width and height.
    if (chartMode == 3) {
        const float width = float(double(area.width) * kSubChartFraction);
        const float height = float(double(area.height) * kSubChartFraction);
        place(0, {area.left, area.top, width, height});
        place(1,
            {float(double(area.right()) - width), float(double(area.bottom()) - height), width,
                height});
    } else if (chartMode == 1 || chartMode == 2) {
        // A single chart takes the whole area; the other entry of places is left as it was, and
        // any other mode changes nothing.
        place(std::size_t(chartMode - 1), area);
    }
}

} // namespace soramina
