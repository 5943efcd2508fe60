/*
 * Tests candle drawing and the shown price range on recording canvases. The fixture fills 300
 * weekly bars at a flat level, with one spike up at slot 200 and one dip at slot 250, so the shown
 * bars 151..300 reach from 25000 to 33000. Each test calls ShownPriceRange or DrawCandleChart on
 * the ChartFixture surface and then sorts the recorded CanvasOps by kind and position. slotX and
 * candle() turn a slot into the left edge of its body and the centre of its wicks, so the checks
 * can find one candle among all the ops.
 */
#include "chart/candle_chart.h"

#include "chart/palette.h"
#include "chart/price_range.h"
#include "chart_fixture.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

using Kind = CanvasOp::Kind;

// 300 weekly bars; the shown bars 151..300 trade between 25000 and 33000.
class CandleChart : public ::testing::Test, protected ChartFixture
{
protected:
    CandleChart()
    {
        // Dates are set for slots 1..300 and lastBar becomes 300, so with 150 shown bars the
        // window is expected to start at 151.
        weeklyDates(1, 300, QDate(2023, 7, 7));
        for (int slot = 1; slot <= 300; ++slot)
            bar(slot, 28000, 28500, 27500, 28200);
        // Only these two bars leave the flat 27500..28500 band, so they alone decide the padded
        // top (33000) and bottom (25000).
        bar(200, 30000, 33000, 29000, 31000);
        bar(250, 26000, 26500, 25000, 25500);
    }

    // Left edge of a slot counted from the first shown bar: slot 151 sits at 800, and slot 298 at
    // 800 + 147 * 135 = 20645.
    static float slotX(int slot) { return float(800 + (slot - 151) * 135); }

    // The candle operations of one slot: boxes, and lines through its centre.
    std::vector<CanvasOp> candle(int slot) const
    {
        std::vector<CanvasOp> result;
        for (const CanvasOp& op : chart.ops()) {
            const bool body
                = (op.kind == Kind::Box || op.kind == Kind::FilledBox) && op.x1 == slotX(slot);
            const bool wick
                = op.kind == Kind::Line && op.x1 == slotX(slot) + 67.5f && op.x2 == op.x1;
            if (body || wick)
                result.push_back(op);
        }
        return result;
    }

    std::vector<CanvasOp> texts() const { return chart.ops(Kind::Text); }
};

TEST_F(CandleChart, PriceRangeIsPaddedAndKept)
{
    surface.firstShownBar = 151;
    // 33000 * 1.05 = 34650 and 25000 * 0.95 = 23750. The same pair is also expected back in
    // surface.priceTop and priceBottom.
    const PriceBounds range = ShownPriceRange(surface, bars);
    EXPECT_EQ(range.top, 34650);
    EXPECT_EQ(range.bottom, 23750);
    EXPECT_EQ(surface.priceTop, 34650);
    EXPECT_EQ(surface.priceBottom, 23750);
}

TEST_F(CandleChart, PriceRangeCoversOnlyTheSlotsThatFit)
{
    surface.firstShownBar = 151;
    // 800 + 40 * 135 = 6200 leaves room only up to bar 190, which excludes both outliers: the
    // range becomes 28500 * 1.05 = 29925 and 27500 * 0.95 = 26125.
    surface.scaleWidth = 800 + 40 * 135; // slots for bars 151..190 only
    const PriceBounds range = ShownPriceRange(surface, bars);
    EXPECT_EQ(range.top, float(28500 * 1.05));
    EXPECT_EQ(range.bottom, float(27500 * 0.95));
}

TEST_F(CandleChart, PriceRangeIgnoresEmptyLows)
{
    surface.firstShownBar = 151;
    // A low of zero counts as no data; if it counted, the bottom would fall to zero.
    bars.low[260] = 0;
    EXPECT_EQ(ShownPriceRange(surface, bars).bottom, 23750);
}

TEST_F(CandleChart, TitleAndLegend)
{
    DrawCandleChart(surface, bars, DataPeriod::Week, 6);
    const auto t = texts();
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(t[0].text, QStringLiteral("戦略指示　　"));
    EXPECT_EQ(t[0].x1, 1000);
    // The title row sits at 99% of the padded top, 0.99 * 34650.
    EXPECT_EQ(t[0].y1, float(0.99 * 34650));
    EXPECT_EQ(t[0].font.face, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(t[0].font.pointSize, 12);
    EXPECT_EQ(t[1].text, QStringLiteral("日経ダウ平均（週足）"));
    EXPECT_GT(t[1].x1, 1000);
    EXPECT_EQ(t[1].y1, t[0].y1);

    // Two rows below the title (the title line and an empty line), each with its stroke 200
    // price units below the top of the row.
    const auto strokes = chart.ops(Kind::Line);
    ASSERT_GE(strokes.size(), 2u);
    EXPECT_EQ(t[2].text, QStringLiteral(" １３週移動平均線"));
    // Legend texts start at x 3100, and each stroke runs from 2700 up to that text.
    EXPECT_EQ(t[2].x1, 3100);
    EXPECT_LT(t[2].y1, t[0].y1);
    EXPECT_EQ(t[2].font.pointSize, 11);
    EXPECT_EQ(strokes[0].x1, 2700);
    EXPECT_EQ(strokes[0].x2, 3100);
    EXPECT_EQ(strokes[0].y1, t[2].y1 - 200);
    EXPECT_EQ(strokes[0].color, QColor(0, 0, 255));
    EXPECT_EQ(t[3].text, QStringLiteral(" ２６週移動平均線"));
    EXPECT_EQ(t[3].x1, 3100);
    EXPECT_LT(t[3].y1, t[2].y1);
    EXPECT_EQ(strokes[1].y1, t[3].y1 - 200);
    EXPECT_EQ(strokes[1].color, QColor(0, 180, 180));
}

TEST_F(CandleChart, PriceLevelsBetweenTheBottomAndTheTopOver103Percent)
{
    DrawCandleChart(surface, bars, DataPeriod::Week, 6);
    std::vector<CanvasOp> labels;
    for (const CanvasOp& op : texts()) {
        // Price labels are the only texts drawn at x 0.
        if (op.x1 == 0)
            labels.push_back(op);
    }
    // With step 2000 the levels are 24000..32000. 34000 lies above 34650 / 1.03 = 33640, so it is
    // left out, and 22000 lies below the bottom 23750.
    ASSERT_EQ(labels.size(), 5u);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const float level = 24000 + 2000 * float(k);
        EXPECT_EQ(labels[k].text, QStringLiteral(" %1 ").arg(level));
        EXPECT_EQ(labels[k].y1, level + 200);
        EXPECT_EQ(labels[k].font.pointSize, 10);
    }
    int dots = 0;
    for (const CanvasOp& dot : chart.ops(Kind::Point)) {
        if (dot.y1 == 24000) {
            // Dots on one level start one spacing in at 870. The last fits at 800 + 291 * 70 =
            // 21170, since 21240 would pass the width 21197.
            EXPECT_EQ(dot.x1, 800 + 70 * ++dots);
            EXPECT_EQ(dot.color, QColor(0, 64, 0));
        }
    }
    EXPECT_EQ(dots, 291); // (21197 - 800) / 70 = 291.4
}

TEST_F(CandleChart, LevelDotsWithoutSpareBarsAre70Apart)
{
    // With lastBar equal to shownBars there are no spare bars, yet the dots keep the same capped
    // spacing and count.
    bars.lastBar = 150;
    DrawCandleChart(surface, bars, DataPeriod::Week, 6);
    const auto t = texts();
    const auto label
        = std::find_if(t.begin(), t.end(), [](const CanvasOp& op) { return op.x1 == 0; });
    ASSERT_NE(label, t.end());
    std::vector<float> dots;
    for (const CanvasOp& dot : chart.ops(Kind::Point)) {
        if (dot.y1 == label->y1 - 200)
            dots.push_back(dot.x1);
    }
    ASSERT_EQ(dots.size(), 291u);
    EXPECT_EQ(dots[1] - dots[0], 70);
}

TEST_F(CandleChart, CandleColoursBodiesAndWicks)
{
    // Rising: the open is below the close. The candle is a hollow red box from open to close, a
    // wick from the high to the close and a wick from the open to the low.
    bar(298, 28000, 29500, 27500, 29000); // rising
    bar(299, 29000, 29500, 27500, 28000); // falling
    bar(300, 28500, 29500, 27500, 28500); // unchanged
    DrawCandleChart(surface, bars, DataPeriod::Week, 6);
    const float left = slotX(298);
    const float centre = left + 67.5f;
    const QColor red = PaletteColor(12);
    const QColor black = PaletteColor(0);

    const auto rising = candle(298);
    ASSERT_EQ(rising.size(), 3u);
    EXPECT_EQ(rising[0].kind, Kind::Box);
    EXPECT_EQ(rising[0].color, red);
    EXPECT_EQ(rising[0].x2, left + 135);
    EXPECT_EQ(rising[0].y1, 28000);
    EXPECT_EQ(rising[0].y2, 29000);
    EXPECT_EQ(rising[1].kind, Kind::Line);
    EXPECT_EQ(rising[1].x1, centre);
    EXPECT_EQ(rising[1].y1, 29500);
    EXPECT_EQ(rising[1].y2, 29000);
    EXPECT_EQ(rising[2].y1, 28000);
    EXPECT_EQ(rising[2].y2, 27500);
    EXPECT_EQ(rising[2].color, red);

    // A falling bar and an unchanged bar are drawn alike in black: an outline box, one line from
    // high to low, then a filled box from open to close over it.
    for (int slot : {299, 300}) {
        const auto other = candle(slot);
        ASSERT_EQ(other.size(), 3u) << slot;
        EXPECT_EQ(other[0].kind, Kind::Box);
        EXPECT_EQ(other[1].kind, Kind::Line);
        EXPECT_EQ(other[1].y1, 29500);
        EXPECT_EQ(other[1].y2, 27500);
        EXPECT_EQ(other[2].kind, Kind::FilledBox);
        EXPECT_EQ(other[2].y1, bars.open[std::size_t(slot)]);
        EXPECT_EQ(other[2].y2, bars.close[std::size_t(slot)]);
        for (const CanvasOp& op : other)
            EXPECT_EQ(op.color, black);
    }
}

TEST_F(CandleChart, EmptyBarLeavesItsSlotEmpty)
{
    // All four prices are zero, so slot 297 records nothing.
    bar(297, 0, 0, 0, 0);
    DrawCandleChart(surface, bars, DataPeriod::Week, 6);
    EXPECT_TRUE(candle(297).empty());
    EXPECT_EQ(candle(298).size(), 3u);
    // Every candle with prices records exactly one outline Box, falling ones included, so 150
    // shown slots minus the empty one leave 149.
    EXPECT_EQ(chart.ops(Kind::Box).size(), 149u);
}

TEST_F(CandleChart, DrawsOnThePriceScaleAndSetsTheWindow)
{
    DrawCandleChart(surface, bars, DataPeriod::Week, 6);
    EXPECT_EQ(surface.firstShownBar, 151);
    // scaleHeight is negative: the scale runs from the padded top 34650 down to the bottom 23750.
    EXPECT_EQ(chart.scaleTop(), 34650);
    EXPECT_EQ(chart.scaleTop() + chart.scaleHeight(), 23750);
    EXPECT_EQ(chart.lineStyle(), LineStyle::Solid);
    EXPECT_FALSE(calendar.ops(Kind::Text).empty());
}

TEST_F(CandleChart, FewerBarsThanShownStartTheWindowAtSlotZero)
{
    // Fewer bars than the 150 shown slots.
    bars.lastBar = 100;
    DrawCandleChart(surface, bars, DataPeriod::Week, 6);
    EXPECT_EQ(surface.firstShownBar, 0);
    const auto bodies = chart.ops(Kind::Box);
    ASSERT_EQ(bodies.size(), 100u);
    // Slot 0 holds no bar, so the first body lands one pitch right of plotLeft, and bars 1..100
    // give 100 bodies.
    EXPECT_EQ(bodies.front().x1, 800 + 135); // slot 0 stays empty
}

TEST_F(CandleChart, NoPricesDrawNoLevelsAndNoCandles)
{
    for (int slot = 0; slot <= 300; ++slot)
        bar(slot, 0, 0, 0, 0);
    DrawCandleChart(surface, bars, DataPeriod::Week, 6);
    // With no prices the chart records no text at all, not even the title, while the calendar
    // strip is still labelled.
    EXPECT_TRUE(chart.ops(Kind::Text).empty());
    EXPECT_TRUE(chart.ops(Kind::Box).empty());
    EXPECT_FALSE(calendar.ops(Kind::Text).empty());
}

} // namespace
} // namespace soramina
