/*
 * Checks the trend screen's geometry on a 28800 x 16200 twip screen. LayOutTrendScreen turns the
 * screen size and 0.05 into the form, readout, chart area, button and option rectangles, and
 * PlaceTrendBoxes then places the two chart and date-strip pairs inside that chart area for
 * display 1, 2 or 3. The expected values can be traced by hand: the readout and chart area are 0.8
 * of the form's 26496 width (21196.8), the chart area is 0.6 of its 13770 height (8262), and the
 * date strip's 688.5 is 0.05 of that height.
 */
#include "app/trend/trend_layout.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

// Compares each field with a float tolerance, because the expected rectangles come from products
// such as 21196.8 x 0.6.
void ExpectRect(const TwipsRect& rect, float left, float top, float width, float height)
{
    EXPECT_FLOAT_EQ(rect.left, left);
    EXPECT_FLOAT_EQ(rect.top, top);
    EXPECT_FLOAT_EQ(rect.width, width);
    EXPECT_FLOAT_EQ(rect.height, height);
}

// A 1920 x 1080 screen at 15 twips a pixel.
const QSizeF kScreen(28800, 16200);

TEST(TrendLayoutTest, FormChartAreaAndControlsFollowTheScreen)
{
    const TrendLayout layout = LayOutTrendScreen(kScreen, 0.05f);
    ExpectRect(layout.form, 1152, 972, 26496, 13770);
    ExpectRect(layout.readout, 500, 1320, 21196.8f, 270);
    ExpectRect(layout.chartArea, 500, 1590, 21196.8f, 8262);
    EXPECT_FLOAT_EQ(layout.calendarHeight, 688.5f);
    // Buttons and options count from the form's distance to the top of the screen (972).
    ExpectRect(layout.buttons[kTrendPrintButton], 21896.8f, 1762, 1200, 600);
    ExpectRect(layout.buttons[kTrendBackButton], 21896.8f, 2662, 1200, 600);
    // Options stack 600 apart with no gap, so option 2 sits two heights below option 0 (4472 +
    // 1200 = 5672).
    ExpectRect(layout.options[0], 21896.8f, 4472, 1200, 600);
    ExpectRect(layout.options[2], 21896.8f, 5672, 1200, 600);
}

TEST(TrendLayoutTest, BothChartsAtSixTenthsOverlapDiagonallyInDisplay3)
{
    const TrendLayout layout = LayOutTrendScreen(kScreen, 0.05f);
    TrendBoxPlaces places;
    PlaceTrendBoxes(layout, 3, places);
    // At display 3 each pair is 0.6 of the chart area (12718.08 x 4957.2); pair 1 keeps the
    // top-left corner, and its strip starts right under the chart at 1590 + 4957.2.
    ExpectRect(places.charts[0], 500, 1590, 12718.08f, 4957.2f);
    ExpectRect(places.calendars[0], 500, 6547.2f, 12718.08f, 688.5f);
    // Pair 2 sits at the bottom right: its left is 500 + 21196.8 - 12718.08 = 8978.72, and its
    // strip top 9852 is the chart area's bottom, 1590 + 8262.
    ExpectRect(places.charts[1], 8978.72f, 4894.8f, 12718.08f, 4957.2f);
    ExpectRect(places.calendars[1], 8978.72f, 9852, 12718.08f, 688.5f);
    // Date strip 1 crosses chart 2.
    EXPECT_LT(places.charts[1].top, places.calendars[0].top);
    EXPECT_GT(places.charts[1].right(), places.calendars[0].left);
}

TEST(TrendLayoutTest, Displays1And2PlaceOnlyTheirPairAtFullSize)
{
    const TrendLayout layout = LayOutTrendScreen(kScreen, 0.05f);
    TrendBoxPlaces places;
    PlaceTrendBoxes(layout, 3, places);
    // Copied so the check below can show that placing display 2 leaves pair 1's rectangles as
    // display 3 set them.
    const TrendBoxPlaces half = places;
    PlaceTrendBoxes(layout, 2, places);
    ExpectRect(places.charts[1], 500, 1590, 21196.8f, 8262);
    ExpectRect(places.calendars[1], 500, 9852, 21196.8f, 688.5f);
    EXPECT_EQ(places.charts[0], half.charts[0]);
    PlaceTrendBoxes(layout, 1, places);
    EXPECT_EQ(places.charts[0], layout.chartArea);
}

} // namespace
} // namespace soramina
