/*
 * Computes every rectangle of the tactics screen in twips from the screen size and the main chart
 * box's size. The form takes 92% by 88% of the screen through PlacedFormRect. The chart, calendar,
 * volume and advice boxes stack downward from the surface's origin, each starting at the bottom of
 * the one above it. The return button and the week options sit in a column right of the chart,
 * their bases rounded to whole twips, and the gauge overlaps the advice box's right end.
 */
#include "app/tactics/tactics_layout.h"

#include <cmath>

namespace soramina {
namespace {

constexpr float kSurfaceLeft = 500;
constexpr float kSurfaceDrop = 100; // below the form's own distance from the screen's top
constexpr float kChartDrop = 700;
constexpr float kButtonWidth = 1250;
constexpr float kButtonHeight = 650;
constexpr float kButtonGap = 150;
constexpr float kButtonBaseDrop = 200;
constexpr float kButtonDrop = 500;
constexpr float kOptionWidth = 2500;
constexpr float kOptionHeight = 600;
constexpr float kOptionGap = 100;
constexpr float kOptionBaseDrop = 2000;
constexpr float kOptionSpacing = 400; // less than their height: the options overlap
constexpr float kGaugeInset = 30;
constexpr float kGaugeDrop = 20;

// A whole-twip base position, rounded half to even.
float WholeTwips(double twips)
{
    // std::nearbyint follows the current rounding mode, whose default gives 2200.5 as 2200 and
    // 2201.5 as 2202.
    return float(std::nearbyint(twips));
}

} // namespace

TacticsLayout LayOutTacticsScreen(
    QSizeF screenTwips, float chartWidth, float chartHeight, float calendarHeightFraction)
{
    const double screenWidth = screenTwips.width();
    const double screenHeight = screenTwips.height();
    TacticsLayout layout;

    layout.form = PlacedFormRect(
        screenTwips, float(screenWidth * 0.92), float(screenHeight * 0.88));
    const TwipsRect& form = layout.form;

    layout.surfaceTop = float(double(form.top) + kSurfaceDrop);
    layout.surfaceLeft = kSurfaceLeft;
    // The x where the chart ends; the button and the options stand a fixed gap to its right.
    const double besideChart = double(layout.surfaceLeft) + chartWidth;

    // The base is rounded before the fixed drop is added, so the button's top is a whole twip:
    // surfaceTop 1300.4 gives base 1500 and top 2000.
    const float buttonBase = WholeTwips(double(layout.surfaceTop) + kButtonBaseDrop);
    layout.returnButton = {float(besideChart + kButtonGap), float(double(buttonBase) + kButtonDrop),
        kButtonWidth, kButtonHeight};

    TwipsRect& chart = layout.chart;
    // The chart takes only 70% of the main chart box's height, leaving room below it for the
    // calendar, volume and advice boxes.
    chart = {layout.surfaceLeft, float(double(layout.surfaceTop) + kChartDrop), chartWidth,
        float(double(chartHeight) * 0.7)};
    // With the fraction 0.04 and a form 10000 twips high, the calendar strip is 400 twips high.
    layout.calendar = {chart.left, chart.bottom(), chart.width,
        float(double(calendarHeightFraction) * form.height)};
    layout.indicator
        = {chart.left, layout.calendar.bottom(), chart.width, float(double(form.height) * 0.12)};
    layout.advice = {layout.surfaceLeft, layout.indicator.bottom(),
        float(double(chart.width) * 0.9), float(double(form.height) * 0.18)};

    TwipsRect& gauge = layout.gauge;
    gauge.width = float(double(chart.width) * 0.1);
    gauge.height = float(double(layout.advice.height) * 0.99);
    // The advice box ends at 0.9 of the chart width and the gauge starts 30 twips before that, so
    // the two overlap by kGaugeInset and the gauge ends 30 twips short of the chart's right edge.
    gauge.left = float(double(layout.surfaceLeft) + chart.width - gauge.width - kGaugeInset);
    gauge.top = float(double(layout.indicator.bottom()) + kGaugeDrop);

    const float optionBase = WholeTwips(double(layout.surfaceTop) + kOptionBaseDrop);
    for (int k = 0; k < kWeekOptionCount; ++k) {
        // The options stand 400 twips apart but are 600 high, so each overlaps the next by 200.
        layout.weekOptions[std::size_t(k)] = {float(besideChart + kOptionGap),
            float(double(optionBase) + k * double(kOptionSpacing)), kOptionWidth, kOptionHeight};
    }
    return layout;
}

} // namespace soramina
