/*
 * Tests ChartLinePlot and SeriesLinePlot. Both join the centres of consecutive slots of a series
 * with Line ops across the shown window. load gives every bar the same prices and makes the series
 * equal to its slot number, so a segment's y values name its bars and startBar recovers them from
 * x. ChartLinePlot returns the left edge of the last bar's slot, which is kept in cursorX.
 */
#include "chart/line_plot.h"

#include "chart/palette.h"
#include "chart_fixture.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

using Kind = CanvasOp::Kind;

// 300 bars with data from slot `firstData`, the window showing slots 151 to 300 and a series
// whose value is its slot number.
class LinePlot : public ::testing::Test, protected ChartFixture
{
protected:
    void load(int firstData)
    {
        for (int slot = firstData; slot <= 300; ++slot) {
            bar(slot, 100, 110, 90, 105);
            series[std::size_t(slot)] = float(slot);
        }
        bars.lastBar = 300;
        surface.firstShownBar = 151;
        surface.lineColor = 1;
    }

    // Slot of the bar a segment starts at.
    int startBar(const CanvasOp& segment) const
    {
        // x1 is a slot centre, so adding 67.5 gives its right edge. For example 867.5 gives (935 -
        // 800) / 135 = 1, which is slot 151.
        return 151 + int((segment.x1 + 67.5f - 800) / 135) - 1;
    }

    BarArray series {};
    float cursorX = 0;
};

TEST_F(LinePlot, JoinsSlotCentresUpToTheLastBar)
{
    load(1);
    // 150 shown bars from 151 to 300 are joined by 149 segments.
    cursorX = ChartLinePlot(surface, bars, 31, series, LineStyle::Solid);
    const auto segments = chart.ops(Kind::Line);
    ASSERT_EQ(segments.size(), 149u);
    const CanvasOp& first = segments.front();
    EXPECT_EQ(first.x1, 800 + 67.5f);
    EXPECT_EQ(first.y1, 151);
    EXPECT_EQ(first.x2, 800 + 135 + 67.5f);
    EXPECT_EQ(first.y2, 152);
    EXPECT_EQ(segments.back().x2, 800 + 149 * 135 + 67.5f);
    EXPECT_EQ(segments.back().y2, 300);
    EXPECT_EQ(first.color, PaletteColor(1));
    EXPECT_EQ(first.lineStyle, LineStyle::Solid);
    // 800 + 149 * 135 = 20915.
    EXPECT_EQ(cursorX, 800 + 149 * 135); // left edge of the last bar's slot
}

TEST_F(LinePlot, StartsAfterTheWarmUpBarsOfData)
{
    load(160); // the first 30 bars with data are 160..189
    cursorX = ChartLinePlot(surface, bars, 31, series, LineStyle::Dotted);
    const auto segments = chart.ops(Kind::Line);
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(startBar(segments.front()), 190);
    // Segments start at bars 190..299, which is 110 of them.
    EXPECT_EQ(segments.size(), 110u);
    EXPECT_EQ(segments.front().y1, 190);
    EXPECT_EQ(cursorX, 800 + 149 * 135);
}

TEST_F(LinePlot, LeavesOutSegmentsTouchingAMissingValue)
{
    load(1);
    // 3e9 lies above 2^31 and counts as missing, so both segments touching slot 200 (199→200 and
    // 200→201) are dropped: 149 - 2 = 147.
    series[200] = 3e9f;
    series[250] = 2147483648.0f; // exactly 2^31 is still a value
    cursorX = ChartLinePlot(surface, bars, 31, series, LineStyle::Solid);
    const auto segments = chart.ops(Kind::Line);
    EXPECT_EQ(segments.size(), 147u);
    std::vector<int> starts;
    for (const CanvasOp& segment : segments)
        starts.push_back(startBar(segment));
    EXPECT_EQ(std::count(starts.begin(), starts.end(), 199), 0);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), 200), 0);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), 201), 1);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), 249), 1);
}

TEST_F(LinePlot, SkipsBarsWithoutAClose)
{
    load(1);
    bars.close[220] = 0;
    cursorX = ChartLinePlot(surface, bars, 31, series, LineStyle::Solid);
    // A zero close at slot 220 costs exactly one segment.
    EXPECT_EQ(chart.ops(Kind::Line).size(), 148u);
}

TEST_F(LinePlot, SeriesLinePlotDrawsSolidAtWidthTwo)
{
    load(1);
    // The dotted style set beforehand shows that SeriesLinePlot draws solid regardless. Afterwards
    // the canvas width is back at 1.
    chart.setLineStyle(LineStyle::Dotted);
    SeriesLinePlot(surface, bars, 31, series);
    const auto segments = chart.ops(Kind::Line);
    ASSERT_EQ(segments.size(), 149u);
    EXPECT_EQ(segments.front().lineWidth, 2);
    EXPECT_EQ(segments.front().lineStyle, LineStyle::Solid);
    EXPECT_EQ(chart.lineWidth(), 1);
}

} // namespace
} // namespace soramina
