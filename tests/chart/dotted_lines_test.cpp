/*
 * Tests DottedHLine and DottedVLine, which record single Point ops along a line. Horizontal
 * spacing is the line length over shownBars times 2.5, capped at 70. If fewer bars are stored than
 * shown, no dots are drawn. Vertical dots are 1.2 apart. In both directions the first dot lies one
 * step past the start rather than on it.
 */
#include "chart/dotted_lines.h"

#include "chart_fixture.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

using Kind = CanvasOp::Kind;

class DottedLines : public ::testing::Test, protected ChartFixture
{
protected:
    std::vector<CanvasOp> points() const { return chart.ops(Kind::Point); }
};

TEST_F(DottedLines, HorizontalSpacingIsCappedAt70)
{
    bars.lastBar = 300; // 2.5 slots of 20000 / 150 would be 333.3
    DottedHLine(surface, bars, 800, 20800, 50, QColor(0, 64, 0));
    const auto dots = points();
    // 20000 / 70 = 285.7, recorded as 286 dots starting at 870.
    ASSERT_EQ(dots.size(), 286u);
    EXPECT_EQ(dots.front().x1, 870);
    EXPECT_EQ(dots.back().x1, 800 + 286 * 70);
    for (const CanvasOp& dot : dots) {
        EXPECT_EQ(dot.y1, 50);
        EXPECT_EQ(dot.color, QColor(0, 64, 0));
    }
}

TEST_F(DottedLines, HorizontalSpacingFollowsTheStoredBarsBelowTheCap)
{
    bars.lastBar = 300;
    // 2000 / 150 * 2.5 = 33.33 is under the cap, and 2000 / 33.33 gives 60 dots.
    DottedHLine(surface, bars, 0, 2000, 10, Qt::black); // 2000 / 150 * 2.5 = 33.33
    const auto dots = points();
    ASSERT_EQ(dots.size(), 60u);
    EXPECT_FLOAT_EQ(dots.front().x1, 2000.0f / 150 * 2.5f);
}

TEST_F(DottedLines, HorizontalLineWithoutSpareBars)
{
    bars.lastBar = 150; // as many stored bars as shown: the widest spacing
    DottedHLine(surface, bars, 800, 20800, 50, Qt::black);
    EXPECT_EQ(points().size(), 286u);

    // forget() clears the recorded ops, so the second check sees only the second call.
    chart.forget();
    bars.lastBar = 120; // fewer stored bars than shown: no dots
    DottedHLine(surface, bars, 800, 20800, 50, Qt::black);
    EXPECT_TRUE(points().empty());
}

TEST_F(DottedLines, VerticalDotsAreSpaced1Point2Apart)
{
    DottedVLine(surface, 1000, 0, 97.5f, QColor(0, 64, 0));
    const auto dots = points();
    ASSERT_EQ(dots.size(), 81u); // 97.5 / 1.2 = 81.25
    // The first dot is one step below the start: 0 + 1.2.
    EXPECT_FLOAT_EQ(dots.front().y1, 1.2f);
    EXPECT_FLOAT_EQ(dots.back().y1, float(81 * double(1.2f)));
    EXPECT_EQ(dots.back().x1, 1000);
}

} // namespace
} // namespace soramina
