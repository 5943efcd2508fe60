/*
 * Checks the main screen's layout, computed from a screen size in twips and a fraction, at three
 * screen sizes, and the width past which a screen counts as wide. In the expected values, the form
 * is 0.92 of the screen's width and 0.85 of its height. The chart is 0.8 of the form's width and
 * 0.6 of its height, and the calendar's height is the form's height times the fraction.
 */
#include "app/menu/main_layout.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

// 1024 x 768 pixels at 15 twips per pixel.
TEST(MainLayout, WideScreenPutsButtonsBesideTheChart)
{
    const MainLayout layout = LayOutMainScreen(QSizeF(15360, 11520), 0.05f);
    EXPECT_TRUE(layout.wideScreen);
    EXPECT_FLOAT_EQ(layout.form.width, 14131.2f);
    EXPECT_FLOAT_EQ(layout.form.height, 9792.0f);
    // 614.4 is half of 15360 − 14131.2, so the form stands centred across the screen.
    EXPECT_FLOAT_EQ(layout.form.left, 614.4f);
    EXPECT_FLOAT_EQ(layout.form.top, 691.2f);

    EXPECT_EQ(layout.readout, (TwipsRect {500, 1320, 11304.96f, 270}));
    // The boxes stack: 1320 + 270 = 1590, and 1590 + 5875.2 = 7465.2.
    EXPECT_EQ(layout.chart, (TwipsRect {500, 1590, 11304.96f, 5875.2f}));
    EXPECT_EQ(layout.calendar, (TwipsRect {500, 7465.2f, 11304.96f, 489.6f}));

    for (int k = 0; k < kMainButtonCount; ++k) {
        const TwipsRect& button = layout.buttons[k];
        EXPECT_FLOAT_EQ(button.left - layout.chart.right(), 150.0f) << k;
        // The buttons step down by 890: 770 tall with a gap of 120.
        EXPECT_EQ(button.top, 1340.0f + k * 890.0f) << k;
        EXPECT_EQ(button.width, 1400.0f);
        EXPECT_EQ(button.height, 770.0f);
    }
}

// 800 x 600 pixels.
TEST(MainLayout, NarrowScreenPutsButtonsAtTheirFixedColumn)
{
    const MainLayout layout = LayOutMainScreen(QSizeF(12000, 9000), 0.05f);
    EXPECT_FALSE(layout.wideScreen);
    EXPECT_FLOAT_EQ(layout.form.width, 11040.0f);
    EXPECT_FLOAT_EQ(layout.chart.width, 8832.0f);
    EXPECT_FLOAT_EQ(layout.chart.height, 4590.0f);
    for (const TwipsRect& button : layout.buttons)
        EXPECT_EQ(button.left, 9450.0f);
    // The last button still lies inside the form.
    EXPECT_LT(layout.buttons.back().right(), layout.form.width);
}

TEST(MainLayout, ScreenOf1920By1080)
{
    const MainLayout layout = LayOutMainScreen(QSizeF(28800, 16200), 0.05f);
    EXPECT_FLOAT_EQ(layout.chart.width, 21196.8f);
    EXPECT_FLOAT_EQ(layout.chart.height, 8262.0f);
    EXPECT_FLOAT_EQ(layout.calendar.height, 688.5f);
}

TEST(MainLayout, WideMeansMoreThan13000Twips)
{
    EXPECT_FALSE(IsWideScreen(QSizeF(13000, 9000)));
    // 13015 is 13000 plus one 15-twip pixel, and 13000 itself is not wide.
    EXPECT_TRUE(IsWideScreen(QSizeF(13015, 9000)));
}

} // namespace
} // namespace soramina
