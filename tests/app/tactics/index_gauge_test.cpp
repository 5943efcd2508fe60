/*
 * Checks DrawIndexGauge in two ways: a RecordingCanvas exposes the logical scale and the fill and
 * text operations, and a RasterCanvas checks the resulting pixels. The gauge maps 0 at the bottom
 * to 100 at the top. It fills cyan up to the whole part of the index and prints that whole number
 * in red, padded with spaces, at the fill's top.
 */
#include "app/tactics/index_gauge.h"

#include "platform/raster_canvas.h"
#include "platform/recording_canvas.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

const QColor kCyan {0, 255, 255};
const QColor kRed {255, 0, 0};

TEST(IndexGaugeTest, FillsToTheWholeIndexAndPrintsItAtTheTopOfTheFill)
{
    RecordingCanvas gauge(QSizeF(2000, 2500));
    DrawIndexGauge(gauge, 57.9f);

    // A top of 100 and a height of -100 make y grow upward from 0 at the bottom edge, so the y2 of
    // 57 below lies 57 % of the way up.
    EXPECT_FLOAT_EQ(gauge.scaleTop(), 100);
    EXPECT_FLOAT_EQ(gauge.scaleHeight(), -100);
    const auto fills = gauge.ops(CanvasOp::Kind::FilledBox);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_FLOAT_EQ(fills[0].x1, 0);
    EXPECT_FLOAT_EQ(fills[0].y1, 0);
    EXPECT_FLOAT_EQ(fills[0].x2, 100);
    // 57.9 is cut to 57, not rounded to 58, and the printed text uses the same whole number.
    EXPECT_FLOAT_EQ(fills[0].y2, 57);
    EXPECT_EQ(fills[0].color, kCyan);
    const auto texts = gauge.ops(CanvasOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral(" 57 "));
    EXPECT_FLOAT_EQ(texts[0].x1, 40);
    EXPECT_FLOAT_EQ(texts[0].y1, 57);
    EXPECT_EQ(texts[0].color, kRed);
}

TEST(IndexGaugeTest, BelowOneDrawsNoCyanAndPrintsZeroAtTheBottomEdge)
{
    RecordingCanvas gauge(QSizeF(2000, 2500));
    DrawIndexGauge(gauge, 0.4f);

    // An index of 0.4 has a whole part of 0, so no fill operation is recorded at all.
    EXPECT_TRUE(gauge.ops(CanvasOp::Kind::FilledBox).empty());
    const auto texts = gauge.ops(CanvasOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral(" 0 "));
    EXPECT_FLOAT_EQ(texts[0].y1, 0);

    // On screen the box stays dark green: the zero stands below the bottom edge.
    RasterCanvas screen(QSizeF(2000, 2500), 1.0, 15.0);
    // The back colour and the font are set before clear() so that clear paints the whole box in
    // the gauge colour, as the screen's gauge would.
    screen.setBackColor(kGaugeBackColor);
    screen.setFont(GaugeFont());
    screen.clear();
    DrawIndexGauge(screen, 0.4f);
    const QImage image = screen.image();
    // Every pixel is checked, and ASSERT stops at the first mismatch and reports its coordinates.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), kGaugeBackColor) << x << "," << y;
    }
}

TEST(IndexGaugeTest, FillCoversTheLowerPartOfTheBoxOnScreen)
{
    RasterCanvas screen(QSizeF(1500, 3000), 1.0, 15.0); // 100 x 200 pixels
    screen.setBackColor(kGaugeBackColor);
    screen.setFont(GaugeFont());
    screen.clear();
    DrawIndexGauge(screen, 75.2f);
    const QImage image = screen.image();
    // 75 of 100 from the bottom: cyan below pixel row 50, dark green above it.
    EXPECT_EQ(image.pixelColor(5, 195), kCyan);
    EXPECT_EQ(image.pixelColor(5, 55), kCyan);
    EXPECT_EQ(image.pixelColor(5, 45), kGaugeBackColor);
    EXPECT_EQ(image.pixelColor(95, 10), kGaugeBackColor);
    // The red test uses thresholds instead of equality with kRed, and it scans the band just below
    // row 50, where the fill ends.
    bool red = false;
    for (int y = 50; y < 80 && !red; ++y) {
        for (int x = 40; x < 90 && !red; ++x)
            red = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 100;
    }
    EXPECT_TRUE(red) << "the number is printed just under the top of the fill";
}

} // namespace
} // namespace soramina
