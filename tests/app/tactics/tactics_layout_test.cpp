#include "app/tactics/tactics_layout.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

void ExpectRect(const TwipsRect& actual, const TwipsRect& expected, const char* name)
{
    SCOPED_TRACE(name);
    EXPECT_FLOAT_EQ(actual.left, expected.left);
    EXPECT_FLOAT_EQ(actual.top, expected.top);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// A 1920 x 1080 pixel screen at 15 twips per pixel; the main chart box the main screen laid
// out on it is 0.8 of 0.92 of the width and 0.6 of 0.85 of the height.
constexpr QSizeF kFullHdTwips {28800, 16200};
constexpr float kMainChartWidth = 21196.8f;
constexpr float kMainChartHeight = 8262;

TEST(TacticsLayoutTest, PlacesEveryControlOfAFullHdScreen)
{
    const TacticsLayout layout = LayOutTacticsScreen(
        kFullHdTwips, kMainChartWidth, kMainChartHeight, kTacticsCalendarHeightFraction);

    ExpectRect(layout.form, {1152, 777.6f, 26496, 14256}, "form");
    EXPECT_FLOAT_EQ(layout.surfaceLeft, 500);
    EXPECT_FLOAT_EQ(layout.surfaceTop, 877.6f);
    // The button's base is the surface top + 200 rounded to a whole twip: 1077.6 -> 1078.
    ExpectRect(layout.returnButton, {21846.8f, 1578, 1250, 650}, "return button");
    ExpectRect(layout.chart, {500, 1577.6f, 21196.8f, 5783.4f}, "chart");
    ExpectRect(layout.calendar, {500, 7361, 21196.8f, 570.24f}, "calendar");
    ExpectRect(layout.indicator, {500, 7931.24f, 21196.8f, 1710.72f}, "indicator");
    ExpectRect(layout.advice, {500, 9641.96f, 19077.12f, 2566.08f}, "advice");
    ExpectRect(layout.gauge, {19547.12f, 9661.96f, 2119.68f, 2540.4192f}, "gauge");
    // The options' base is the surface top + 2000 rounded: 2877.6 -> 2878.
    ExpectRect(layout.weekOptions[0], {21796.8f, 2878, 2500, 600}, "this week");
    ExpectRect(layout.weekOptions[1], {21796.8f, 3278, 2500, 600}, "last week");
}

TEST(TacticsLayoutTest, StacksTheBoxesUnderTheChartAndSetsTheButtonsBesideIt)
{
    for (const QSizeF screen :
        {QSizeF(12000, 9000), QSizeF(15360, 11520), kFullHdTwips, QSizeF(57600, 32400)}) {
        SCOPED_TRACE(screen.width());
        const float chartWidth = float(screen.width() * 0.92 * 0.8);
        const float chartHeight = float(screen.height() * 0.85 * 0.6);
        const TacticsLayout layout
            = LayOutTacticsScreen(screen, chartWidth, chartHeight, kTacticsCalendarHeightFraction);

        EXPECT_FLOAT_EQ(layout.calendar.top, layout.chart.bottom());
        EXPECT_FLOAT_EQ(layout.indicator.top, layout.calendar.bottom());
        EXPECT_FLOAT_EQ(layout.advice.top, layout.indicator.bottom());
        EXPECT_FLOAT_EQ(layout.calendar.height, 0.04f * layout.form.height);
        // The gauge stands 30 twips inside the chart's right edge and covers the last 30 twips
        // of the advice box.
        EXPECT_FLOAT_EQ(layout.gauge.right(), layout.chart.right() - 30);
        EXPECT_FLOAT_EQ(layout.advice.right() - layout.gauge.left, 30);
        EXPECT_FLOAT_EQ(layout.gauge.top, layout.advice.top + 20);
        // The week options are 600 high and 400 apart: they overlap by 200.
        EXPECT_FLOAT_EQ(layout.weekOptions[0].bottom() - layout.weekOptions[1].top, 200);
        EXPECT_GT(layout.returnButton.left, layout.chart.right());
        EXPECT_GT(layout.weekOptions[0].left, layout.chart.right());
        EXPECT_LT(layout.returnButton.bottom(), layout.weekOptions[0].top);
        // The form sits centred, 40 % of the spare height above it.
        EXPECT_FLOAT_EQ(layout.form.left * 2 + layout.form.width, float(screen.width()));
        EXPECT_NEAR(layout.form.top, (screen.height() - layout.form.height) * 0.4, 0.01);
    }
}

} // namespace
} // namespace soramina
