#include "engine/strategy_index.h"

#include "engine_bars.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace soramina {
namespace {

// Volume sums of zero (impossible in loaded data) fault the volume-weighted averages and the
// candle balance: those steps end at the fault, every other step is untouched.
TEST(ComputeStrategyIndex, AFaultInOneStepLeavesTheOtherStepsUntouched)
{
    const BarSeries bars = WavyBars();
    BarSeries faulty = bars;
    for (int i = 120; i <= 140; ++i)
        faulty.volume[std::size_t(i)] = 0;

    StrategyComponents expected;
    BarArray index {};
    BarArray smoothed {};
    ComputeStrategyIndex(bars, index, smoothed, bars.lastBar, &expected);
    StrategyComponents got;
    ComputeStrategyIndex(faulty, index, smoothed, faulty.lastBar, &got);

    for (const int number : {4, 5, 6, 8, 9})
        EXPECT_EQ(got.component(number), expected.component(number)) << "component " << number;
    // Volume enters these components from bar 120 on.
    const auto sameBefore120 = [&](int number) {
        return std::equal(got.component(number).begin(), got.component(number).begin() + 120,
            expected.component(number).begin());
    };
    // The 13-bar volume-weighted average faults at bar 132, the first window without volume:
    // step 3 keeps its bars before 132 and step 5 smooths what it finds up to the last bar;
    // step 7 ends inside its own averages before it writes anything.
    EXPECT_TRUE(sameBefore120(1));
    EXPECT_NE(got.extremeDeviation[300], 0);
    EXPECT_TRUE(NonZeroSlots(got.averageSpread).empty());
    // The candle balance ends at its first 6-bar window without volume.
    EXPECT_TRUE(sameBefore120(7));
    EXPECT_NE(got.candleVolumeBalance[124], 0);
    for (int i = 125; i <= kBarSlots; ++i)
        ASSERT_EQ(got.candleVolumeBalance[std::size_t(i)], 0) << "bar " << i;
    EXPECT_NE(index[300], 0);
}

TEST(ComputeStrategyIndex, WithoutAnyBarWithDataTheOutputsKeepTheirContent)
{
    BarSeries bars;
    bars.firstBar = 301;
    bars.lastBar = 0;
    BarArray index {};
    index.fill(42);
    BarArray smoothed {};
    smoothed.fill(43);
    ComputeStrategyIndex(bars, index, smoothed, 0);
    EXPECT_EQ(index[5], 42);
    EXPECT_EQ(smoothed[5], 43);
}

TEST(ComputeStrategyIndex, TwoRunsOnTheSameArraysAgree)
{
    const BarSeries bars = WavyBars(3, 280);
    BarArray index {};
    BarArray smoothed {};
    ComputeStrategyIndex(bars, index, smoothed, bars.lastBar);
    const BarArray firstIndex = index;
    const BarArray firstSmoothed = smoothed;
    ComputeStrategyIndex(bars, index, smoothed, bars.lastBar);
    EXPECT_EQ(index, firstIndex);
    EXPECT_EQ(smoothed, firstSmoothed);
    EXPECT_EQ(index[30], 100);
    EXPECT_GT(index[31], 0);
    EXPECT_LT(index[31], 100);
    EXPECT_EQ(index[281], 0);
}

TEST(ComputeMajorTrendCurve, ExactlyFiftyBarsLeaveOnlyTheSeedBar)
{
    const BarSeries bars = WavyBars(251);
    BarArray trend {};
    ComputeMajorTrendCurve(bars, trend);
    EXPECT_EQ(NonZeroSlots(trend), std::vector<int> {300});

    BarArray defaults {};
    ComputeMajorTrendCurve(bars, defaults, 0, 0);
    EXPECT_EQ(defaults, trend);
}

TEST(ComputeMajorTrendCurve, FewerThanFiftyBarsGiveAZeroCurve)
{
    const BarSeries bars = WavyBars(252);
    BarArray trend {};
    trend.fill(9);
    ComputeMajorTrendCurve(bars, trend);
    EXPECT_TRUE(NonZeroSlots(trend).empty());
}

TEST(ComputeMajorTrendCurve, StartsAtTheSeedAndFollowsTheExtremeDeviation)
{
    const BarSeries bars = WavyBars(1, 200);
    BarArray trend {};
    ComputeMajorTrendCurve(bars, trend);
    const std::vector<int> slots = NonZeroSlots(trend);
    EXPECT_EQ(slots.front(), 50);
    EXPECT_EQ(slots.back(), 200);
}

TEST(ComputeMajorTrendCurve, AFailedRunLeavesTheCurveAsItWas)
{
    BarSeries bars = WavyBars();
    bars.lastBar = 301;
    BarArray trend {};
    trend.fill(9);
    ComputeMajorTrendCurve(bars, trend);
    EXPECT_EQ(trend[100], 9);
}

} // namespace
} // namespace soramina
