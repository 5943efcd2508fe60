/*
 * Tests MainIndexGrid with a value range of 101 to -1. It is expected to set the scale from 103
 * down to -3 and to draw eleven levels 0..100, ten apart. Each level gets a label at x 0, two
 * units above the level, and a dark green dotted row whose dots are 70 apart, leaving the canvas
 * line style solid.
 */
#include "chart/index_grid.h"

#include "chart_fixture.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

using Kind = CanvasOp::Kind;

TEST(MainIndexGrid, ElevenLabelledDottedLevels)
{
    ChartFixture f;
    f.bars.lastBar = 300;
    f.surface.valueTop = 101;
    f.surface.valueBottom = -1;
    MainIndexGrid(f.surface, f.bars, 0, 10);

    EXPECT_EQ(f.chart.scaleTop(), 103);
    EXPECT_EQ(f.chart.scaleHeight(), -106);
    const auto labels = f.chart.ops(Kind::Text);
    ASSERT_EQ(labels.size(), 11u);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(labels[std::size_t(k)].text, QStringLiteral(" %1 ").arg(10 * k));
        EXPECT_EQ(labels[std::size_t(k)].x1, 0);
        EXPECT_EQ(labels[std::size_t(k)].y1, 10 * k + 2);
    }
    const auto dots = f.chart.ops(Kind::Point);
    // Each of the 11 levels gets one full dotted row: 870 up to 800 + 291 * 70 = 21170.
    ASSERT_EQ(dots.size(), 11u * 291); // (21197 - 800) / 70 = 291.4
    EXPECT_EQ(dots.front().x1, 870);
    EXPECT_EQ(dots.front().y1, 0);
    EXPECT_EQ(dots.back().y1, 100);
    EXPECT_EQ(dots.front().color, QColor(0, 64, 0));
    EXPECT_EQ(f.chart.lineStyle(), LineStyle::Solid);
}

} // namespace
} // namespace soramina
