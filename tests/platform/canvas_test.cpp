/*
 * Exercises RecordingCanvas, which keeps a user coordinate scale over a box measured in twips, a
 * current drawing position, and a list of recorded operations that tests read back through ops().
 * Most tests share ChartBox, whose y axis runs upward, so mapping to twips flips and stretches y
 * while x stays one twip per unit. Drawing calls both record an op and move the current position.
 * Text and pictures are measured in twips and turned back into user units through the same scale.
 */
#include "platform/display.h"
#include "platform/recording_canvas.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace soramina {
namespace {

using Kind = CanvasOp::Kind;

// A box of 10000 x 5000 twips scaled like a chart: x 0..10000, y 100 at the top to 0 at the
// bottom, so one y unit is 50 twips.
class ChartBox : public ::testing::Test
{
protected:
    // Top 100 and bottom 0 give a scale height of -100, so 5000 twips over 100 units is 50 twips
    // per unit.
    ChartBox() { canvas.setScale(0, 100, 10000, 0); }

    // The height in twips of one text line in the face and size the text tests use, for comparing
    // with the canvas's own line advance.
    static double lineTwips(double points)
    {
        return QFontMetricsF(TwipsFont(QStringLiteral("ＭＳ ゴシック"), points)).height();
    }

    RecordingCanvas canvas {QSizeF(10000, 5000)};
};

// User (2500, 80) lies 20 units below the top, and 20 units times 50 twips gives twips y 1000.
// Twips y 2500 is 50 units down from 100, which is user y 50.
TEST_F(ChartBox, MapsUserUnitsWithLargerValuesHigher)
{
    EXPECT_EQ(canvas.userToTwips(0, 100), QPointF(0, 0));
    EXPECT_EQ(canvas.userToTwips(10000, 0), QPointF(10000, 5000));
    EXPECT_EQ(canvas.userToTwips(2500, 80), QPointF(2500, 1000));
    EXPECT_EQ(canvas.twipsToUser(QPointF(5000, 2500)), QPointF(5000, 50));
}

TEST_F(ChartBox, AScaleWithoutExtentIsIgnored)
{
    // Top and bottom are equal, so the height would be zero and the previous scale must stay.
    canvas.setScale(0, 7, 10000, 7);
    EXPECT_EQ(canvas.scaleTop(), 100);
    EXPECT_EQ(canvas.scaleHeight(), -100);
}

TEST_F(ChartBox, LinesPointsAndBoxesMoveThePosition)
{
    canvas.line(1, 2, 3, 4);
    EXPECT_EQ(canvas.currentX(), 3);
    EXPECT_EQ(canvas.currentY(), 4);
    canvas.point(5, 6);
    EXPECT_EQ(canvas.currentX(), 5);
    canvas.filledBox(7, 8, 9, 10, Qt::red);
    EXPECT_EQ(canvas.currentY(), 10);
    ASSERT_EQ(canvas.ops().size(), 3u);
    EXPECT_EQ(canvas.ops()[2].kind, Kind::FilledBox);
    EXPECT_EQ(canvas.ops()[2].color, QColor(Qt::red));
}

// Text with the default end leaves x at the scale's left edge, 0. It moves y down by one line,
// which subtracts here because larger y is higher.
TEST_F(ChartBox, TextThatEndsItsLineGoesOneLineDownToTheLeftOfTheScale)
{
    canvas.setFontFace(QStringLiteral("ＭＳ ゴシック"));
    canvas.setFontSize(12);
    canvas.setCurrentPosition(1000, 90);
    canvas.print(QStringLiteral("戦略"));
    EXPECT_EQ(canvas.currentX(), 0);
    // The line height in twips divided by 50 twips per unit gives the advance in user units.
    EXPECT_FLOAT_EQ(canvas.currentY(), float(90 - lineTwips(12) / 50));
    EXPECT_FLOAT_EQ(canvas.textHeight(), float(lineTwips(12) / 50));
    const auto texts = canvas.ops(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x1, 1000);
    EXPECT_EQ(texts[0].y1, 90);
    EXPECT_EQ(texts[0].font.pointSize, 12);
}

// With TextEnd::Continue, x advances by the text's measured width and y stays put, so the next
// print starts right after it.
TEST_F(ChartBox, ContinuedTextLeavesThePositionAtItsEnd)
{
    canvas.setCurrentPosition(1000, 90);
    const float width = canvas.textWidth(QStringLiteral("戦略指示　　"));
    EXPECT_GT(width, 0);
    canvas.print(QStringLiteral("戦略指示　　"), TextEnd::Continue);
    EXPECT_FLOAT_EQ(canvas.currentX(), 1000 + width);
    EXPECT_EQ(canvas.currentY(), 90);
    canvas.print(QStringLiteral("日経"));
    EXPECT_FLOAT_EQ(canvas.ops(Kind::Text)[1].x1, 1000 + width);
}

// Printing an empty string records no op but still advances a line.
TEST_F(ChartBox, AnEmptyLineOnlyMovesDown)
{
    canvas.setCurrentPosition(500, 50);
    canvas.print(QString());
    EXPECT_TRUE(canvas.ops().empty());
    EXPECT_LT(canvas.currentY(), 50);
}

// After the width is set to 2 the same Dotted style is recorded as Solid.
TEST_F(ChartBox, DottedStyleAppliesToThinLinesOnly)
{
    canvas.setLineStyle(LineStyle::Dotted);
    canvas.line(0, 0, 10, 10);
    canvas.setLineWidth(2);
    canvas.line(0, 0, 10, 10);
    EXPECT_EQ(canvas.ops()[0].lineStyle, LineStyle::Dotted);
    EXPECT_EQ(canvas.ops()[1].lineStyle, LineStyle::Solid);
    EXPECT_EQ(canvas.ops()[1].lineWidth, 2);
}

TEST_F(ChartBox, NonFiniteCoordinatesDrawNothing)
{
    canvas.line(0, 0, std::numeric_limits<float>::infinity(), 10);
    canvas.point(std::numeric_limits<float>::quiet_NaN(), 1);
    EXPECT_TRUE(canvas.ops().empty());
}

// 100 by 40 pixels at 15 twips each is 1500 by 600 twips. That puts x2 at 1000 + 1500 = 2500, and
// y2 at 90 - 600/50 = 78.
TEST_F(ChartBox, PicturesAtNaturalSizeAreFifteenTwipsPerPixel)
{
    canvas.drawPicture(QImage(100, 40, QImage::Format_RGB32), 1000, 90);
    const auto pictures = canvas.ops(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].x2, 2500);
    EXPECT_EQ(pictures[0].y2, 78);
}

TEST_F(ChartBox, ClearUsesTheBackColourAndHomesThePosition)
{
    canvas.setBackColor(QColor(0, 128, 0));
    canvas.setCurrentPosition(40, 40);
    canvas.clear();
    EXPECT_EQ(canvas.currentX(), 0);
    EXPECT_EQ(canvas.currentY(), 0);
    EXPECT_EQ(canvas.ops()[0].kind, Kind::Clear);
    EXPECT_EQ(canvas.ops()[0].color, QColor(0, 128, 0));
}

// With no user scale, scaleWidth follows resize in twips. Once a user scale is set, a resize keeps
// 0..100, so user 50 maps to half of 3000 and half of 2000.
TEST(Canvas, TwipsScaleFollowsTheBoxSizeUntilAUserScaleIsSet)
{
    RecordingCanvas canvas(QSizeF(3000, 2000));
    canvas.resize(QSizeF(6000, 4000));
    EXPECT_EQ(canvas.scaleWidth(), 6000);
    canvas.setScale(0, 0, 100, 100);
    canvas.resize(QSizeF(3000, 2000));
    EXPECT_EQ(canvas.scaleWidth(), 100);
    EXPECT_EQ(canvas.userToTwips(50, 50), QPointF(1500, 1000));
}

} // namespace
} // namespace soramina
