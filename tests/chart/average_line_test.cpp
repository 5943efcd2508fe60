#include "chart/average_line.h"

#include "chart_fixture.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

using Kind = CanvasOp::Kind;

// Closes equal to the slot number from slot firstData on; the window shows 151..300.
class AverageLine : public ::testing::Test, protected ChartFixture
{
protected:
    void load(int firstData)
    {
        weeklyDates(1, 300, QDate(2023, 7, 7));
        for (int slot = firstData; slot <= 300; ++slot)
            bar(slot, float(slot), float(slot + 5), float(slot - 5), float(slot));
        surface.firstShownBar = 151;
    }

    std::vector<CanvasOp> segments() const { return chart.ops(Kind::Line); }
};

TEST_F(AverageLine, JoinsSlotCentresAndEndsAtTheLastBar)
{
    load(1);
    DrawAverageLine(surface, bars, 13, QColor(0, 0, 255));
    const auto lines = segments();
    ASSERT_EQ(lines.size(), 149u);
    EXPECT_EQ(lines.front().x1, 800 + 67.5f);
    EXPECT_EQ(lines.front().y1, 145); // mean of 139..151
    EXPECT_EQ(lines.front().x2, 800 + 135 + 67.5f);
    EXPECT_EQ(lines.front().y2, 146);
    EXPECT_EQ(lines.back().x2, 800 + 149 * 135 + 67.5f);
    EXPECT_EQ(lines.back().y2, 294);
    EXPECT_EQ(lines.front().color, QColor(0, 0, 255));
    EXPECT_EQ(chart.scaleTop(), surface.priceTop);
}

TEST_F(AverageLine, StartsAtTheFirstFullWindowOfData)
{
    load(160);
    DrawAverageLine(surface, bars, 26, QColor(0, 180, 180));
    const auto lines = segments();
    ASSERT_EQ(lines.size(), 300u - 185u);
    // Bar 185 is the first with 26 closes behind it (160..185); its slot is window slot 34.
    EXPECT_EQ(lines.front().x1, 800 + 34 * 135 + 67.5f);
    EXPECT_FLOAT_EQ(lines.front().y1, 172.5f);
}

} // namespace
} // namespace soramina
