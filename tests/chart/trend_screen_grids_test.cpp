/*
 * Tests IndexGrid and TrendGrid, which set the chart's scale and draw labelled dotted guide
 * levels. The fixture gives 300 weekly bars and a window from slot 151. It sets the surface widths
 * to the scale width, with subWidth at 60% of it, and sets a value range of 101 to -1. The chart's
 * fore colour is set to dark green beforehand. guides() groups the recorded points by height,
 * counting the points at each and checking that every point keeps that colour. Tests then compare
 * the levels, the label texts and positions, and the scale each grid sets.
 */
#include "chart/trend_screen_grids.h"

#include "chart_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace soramina {
namespace {

class TrendScreenGridsTest : public ::testing::Test
{
protected:
    ChartFixture f;
    RecordingCanvas& chart = f.chart;
    ChartSurface& surface = f.surface;
    const BarSeries& bars = f.bars;

    TrendScreenGridsTest()
    {
        f.weeklyDates(1, 300, QDate(2023, 11, 24));
        surface.width = surface.fullWidth = surface.scaleWidth;
        // subWidth is the narrower scale width that TrendGrid is expected to use when called with
        // 3.
        surface.subWidth = float(double(surface.width) * 0.6);
        surface.firstShownBar = 151;
        surface.valueTop = 101;
        surface.valueBottom = -1;
        chart.setForeColor(QColor(0, 64, 0));
    }

    // Heights of the dotted guides with their number of points.
    std::map<float, int> guides() const
    {
        std::map<float, int> result;
        for (const CanvasOp& op : chart.ops(CanvasOp::Kind::Point)) {
            EXPECT_EQ(op.color, QColor(0, 64, 0));
            ++result[op.y1];
        }
        return result;
    }
};

TEST_F(TrendScreenGridsTest, IndexGridHasSixLevelsLabelledFourUnitsAbove)
{
    IndexGrid(surface, bars, 0, 20);
    EXPECT_FLOAT_EQ(chart.scaleTop(), 111);
    // The scale is expected to run from 111 down to -6 around the 101..-1 value range, at the full
    // width.
    EXPECT_FLOAT_EQ(chart.scaleTop() + chart.scaleHeight(), -6);
    EXPECT_FLOAT_EQ(chart.scaleWidth(), 21197);

    const std::map<float, int> levels = guides();
    ASSERT_EQ(levels.size(), 6u);
    for (float level : {0.0f, 20.0f, 40.0f, 60.0f, 80.0f, 100.0f})
        EXPECT_EQ(levels.at(level), 291) << level; // 70 apart from 800 to 21197

    const std::vector<CanvasOp> labels = chart.ops(CanvasOp::Kind::Text);
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0].text, QStringLiteral(" 0 "));
    EXPECT_EQ(labels[5].text, QStringLiteral(" 100 "));
    EXPECT_FLOAT_EQ(labels[5].x1, 0);
    // Labels sit four units above their level: 100 + 4.
    EXPECT_FLOAT_EQ(labels[5].y1, 104);
    EXPECT_EQ(labels[5].font.pointSize, 10.5);
    EXPECT_EQ(chart.lineStyle(), LineStyle::Solid);
}

TEST_F(TrendScreenGridsTest, NarrowRangeGetsStep5AndOnlyTheGuideAtZero)
{
    TrendGrid(surface, bars, 2, 1.5f, -3.2f);
    // With a range of 1.5 to -3.2 the top gets 10% headroom and the bottom stays at -3.2.
    EXPECT_FLOAT_EQ(chart.scaleTop(), float(1.5 * 1.1));
    EXPECT_FLOAT_EQ(chart.scaleTop() + chart.scaleHeight(), -3.2f);
    const std::map<float, int> levels = guides();
    ASSERT_EQ(levels.size(), 1u);
    // With step 5 no level but 0 falls inside -3.2..1.5.
    EXPECT_EQ(levels.begin()->first, 0);
    const std::vector<CanvasOp> labels = chart.ops(CanvasOp::Kind::Text);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, QStringLiteral(" 0 "));
    // This label sits 1.2 units above its level.
    EXPECT_FLOAT_EQ(labels[0].y1, 1.2f);
}

TEST_F(TrendScreenGridsTest, WideRangeGetsStep10AndTheHalfSizeChartMoreHeadroom)
{
    TrendGrid(surface, bars, 3, 40, -12);
    // 40 * 1.3 = 52: this call takes more headroom and the narrower subWidth.
    EXPECT_FLOAT_EQ(chart.scaleTop(), 52);
    EXPECT_FLOAT_EQ(chart.scaleWidth(), surface.subWidth);
    const std::map<float, int> levels = guides();
    std::vector<float> heights;
    for (const auto& [level, points] : levels)
        heights.push_back(level);
    EXPECT_EQ(heights, (std::vector<float> {-10, 0, 10, 20, 30}));
    std::vector<QString> texts = chart.texts();
    // A negative label has no leading space, while others are padded on both sides.
    EXPECT_EQ(texts,
        (std::vector<QString> {QStringLiteral("-10 "), QStringLiteral(" 0 "),
            QStringLiteral(" 10 "), QStringLiteral(" 20 "), QStringLiteral(" 30 ")}));
}

TEST_F(TrendScreenGridsTest, EqualMagnitudesTakeTheTop)
{
    TrendGrid(surface, bars, 2, 21, -21);
    // Step 10 gives five guides from -20 to 20.
    EXPECT_EQ(guides().size(), 5u); // step 10: -20 ... 20
}

} // namespace
} // namespace soramina
