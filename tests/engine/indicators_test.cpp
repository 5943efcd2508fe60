/*
 * Tests single indicators on small hand-built series. It covers where each indicator starts
 * writing, what flat, falling, tied or unchanged inputs give, and the failures that throw
 * ArithmeticFault or IndexFault. It also pins RankSort's tie order and the seed of the turnover
 * smoothing to exact values.
 */
#include "engine/checked_arithmetic.h"
#include "engine/indicators.h"

#include "engine_bars.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

std::vector<float> Repeated(float value, int count)
{
    return std::vector<float>(std::size_t(count), value);
}

TEST(RelativeStrength, WindowWithoutMovementGivesExactly100)
{
    const BarSeries bars = BarsFromCloses(Repeated(100, 30));
    BarArray out {};
    RelativeStrength(bars, bars.adjClose, 15, 14, out);
    // Output begins at firstBar + 14 = 15. With no movement at all, every later bar is exactly
    // 100.
    EXPECT_EQ(out[14], 0);
    EXPECT_EQ(out[15], 100);
    EXPECT_EQ(out[30], 100);
}

TEST(RelativeStrength, FallsOnlyGiveAValueJustAboveZero)
{
    std::vector<float> closes;
    for (int i = 0; i < 30; ++i)
        closes.push_back(float(200 - i));
    const BarSeries bars = BarsFromCloses(closes);
    BarArray out {};
    RelativeStrength(bars, bars.adjClose, 15, 14, out);
    // Closes fall by 1 per bar from 200. The replaced averageUp keeps the value positive but tiny.
    EXPECT_GT(out[20], 0);
    EXPECT_LT(out[20], 0.001f);
}

TEST(RelativeStrength, StartsAtFirstBarPlusFourteen)
{
    const BarSeries bars = WavyBars(5);
    BarArray out {};
    RelativeStrength(bars, bars.adjClose, 15, 14, out);
    // With data from bar 5, the first value lands at 5 + 14 = 19.
    EXPECT_EQ(NonZeroSlots(out).front(), 19);
}

TEST(PsychologicalLine, UnchangedBarsCountOnlyOnceDirectlyAfterARise)
{
    // Transitions of the window ending at bar 14: a rise, three unchanged bars, eight falls.
    const BarSeries bars = BarsFromCloses(
        {10, 10, 11, 11, 11, 11, 10.9f, 10.8f, 10.7f, 10.6f, 10.5f, 10.4f, 10.3f, 10.2f});
    BarArray out {};
    PsychologicalLine(bars.adjClose, 2, 12, 14, out);
    // With last bar 14, only bar 14 is written. The count of 2 is the rise 10→11 plus the first
    // unchanged bar after it.
    EXPECT_EQ(NonZeroSlots(out), std::vector<int> {14});
    EXPECT_EQ(out[14], float(2.0 / 12 * 100));
}

TEST(PsychologicalLine, TheStepOutOfEmptySlotsCountsAsARise)
{
    // Bar 14 counts the step from the empty slot 4 to slot 5 and the unchanged bar after it.
    const BarSeries bars = BarsFromCloses(Repeated(50, 20), 5);
    BarArray out {};
    PsychologicalLine(bars.adjClose, 2, 12, 20, out);
    EXPECT_EQ(out[14], float(2.0 / 12 * 100));
    // The transitions into bars 6..17 are all unchanged, and no rise arms them, so bar 17 is 0.
    EXPECT_EQ(out[17], 0);
}

TEST(VolumeWeightedAverage, TooFewBarsWriteNothing)
{
    // Data from bar 281 leaves only 20 bars, fewer than the window of 50. Neither the average nor
    // the smoothing writes anything, even from a source filled with 5.
    const BarSeries bars = WavyBars(281);
    BarArray average {};
    VolumeWeightedAverage(bars, 50, average);
    EXPECT_TRUE(NonZeroSlots(average).empty());
    BarArray source {};
    source.fill(5);
    BarArray smoothed {};
    ExponentialSmoothing(bars, source, 50, 2, 12, smoothed);
    EXPECT_TRUE(NonZeroSlots(smoothed).empty());
}

TEST(VolumeWeightedAverage, AWindowWithoutVolumeEndsTheIndicatorThere)
{
    BarSeries bars = BarsFromCloses(Repeated(100, 300));
    // Bars 100..112 form one full 13-bar window without volume, ending at 112. The throw comes
    // there: bar 111 is already written, while 112 and everything after it stay 0.
    for (int i = 100; i <= 112; ++i)
        bars.volume[std::size_t(i)] = 0;
    BarArray average {};
    EXPECT_THROW(VolumeWeightedAverage(bars, 13, average), ArithmeticFault);
    EXPECT_EQ(average[111], 100);
    EXPECT_EQ(average[112], 0);
    EXPECT_EQ(average[200], 0);
}

TEST(ExtremeDeviation, ACloseEqualToTheAverageMeasuresTheLow)
{
    BarSeries bars = BarsFromCloses(Repeated(100, 20));
    SetBar(bars, 15, {100, 110, 80, 100, 100});
    SetBar(bars, 16, {100, 110, 80, 101, 100});
    BarArray average {};
    average[15] = 100;
    average[16] = 100;
    BarArray out {};
    ExtremeDeviation(bars, average, 13, out);
    // At bar 15 the close equals the average, so the low is measured: (80−100)/100·100 = −20. At
    // bar 16 the close is above the average, so the high is measured: (110−100)/100·100 = 10.
    EXPECT_EQ(out[15], -20);
    EXPECT_EQ(out[16], 10);
    EXPECT_EQ(out[14], 0);
}

TEST(PercentRange, ABreakoutAboveTheWindowIsNegativeAndAnEmptyRangeLeavesTheCell)
{
    std::vector<float> closes;
    for (int i = 0; i < 40; ++i)
        closes.push_back(float(100 + 5 * i));
    BarSeries bars = BarsFromCloses(closes);
    BarArray out {};
    out.fill(7);
    // Flat bars 1..29 make the window for bar 30 an empty range, so out[30] keeps its 7. Bar 40
    // closes at 295, above bar 39's high of 291, so it comes out negative.
    for (int i = 1; i <= 29; ++i)
        SetBar(bars, i, {100, 100, 100, 100, 100});
    PercentRange(bars, 30, out);
    EXPECT_EQ(out[30], 7);
    EXPECT_LT(out[40], 0);
}

struct RankCase
{
    const char* name;
    std::vector<float> prices;
    float expected;
};

class RankCorrelationCases : public testing::TestWithParam<RankCase>
{
};

TEST_P(RankCorrelationCases, NineBarWindow)
{
    const BarSeries bars = BarsFromCloses(GetParam().prices);
    BarArray out {};
    RankCorrelation(bars, bars.adjClose, 9, 9, out);
    EXPECT_EQ(out[9], GetParam().expected);
}

// Equal prices give the order 7,6,9,8,5,2,1,4,3, whose squared gaps from 1..9 sum to 208. Mixed
// gives a sum of 132, so -(1−1.1)·100 = 10.
INSTANTIATE_TEST_SUITE_P(Windows, RankCorrelationCases,
    testing::Values(RankCase {"EqualPricesKeepTheSortOrder", Repeated(50, 9),
                        float(-(1 - 6 * 208.0 / 720) * 100)},
        RankCase {"SteadyRise", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 100},
        RankCase {"SteadyFall", {9, 8, 7, 6, 5, 4, 3, 2, 1}, -100},
        RankCase {"Mixed", {5, 3, 8, 1, 9, 2, 7, 4, 6}, 10},
        RankCase {"OneTie", {1, 2, 2, 3, 4, 5, 6, 7, 8}, float(-(1 - 6 * 238.0 / 720) * 100)}),
    [](const testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

TEST(RankSort, EqualPricesLeaveTheTimeNumbersInTheQuicksortOrder)
{
    std::vector<float> prices(9, 50);
    std::vector<int> times {1, 2, 3, 4, 5, 6, 7, 8, 9};
    RankSort(prices, times);
    // Ties do not keep their input order; the result follows the quicksort's own steps.
    EXPECT_EQ(times, (std::vector<int> {7, 6, 9, 8, 5, 2, 1, 4, 3}));
}

TEST(RankSort, SortsDescendingAndCarriesTheTimeNumbers)
{
    std::vector<float> prices {5, 3, 8, 1, 9, 2, 7, 4, 6};
    std::vector<int> times {1, 2, 3, 4, 5, 6, 7, 8, 9};
    RankSort(prices, times);
    EXPECT_EQ(prices, (std::vector<float> {9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(times, (std::vector<int> {5, 3, 7, 9, 1, 8, 2, 6, 4}));
}

TEST(CandleVolumeBalance, AnUnchangedCandleCountsWithTheFallingOnes)
{
    BarSeries bars = BarsFromCloses(Repeated(100, 6));
    for (int i = 1; i <= 6; ++i)
        SetBar(bars, i, {100, 101, 99, i <= 3 ? 101.0f : 100.0f, 100});
    BarArray out {};
    CandleVolumeBalance(bars, 6, 6, out);
    EXPECT_EQ(out[6], 0);
    for (int i = 1; i <= 3; ++i)
        bars.adjClose[std::size_t(i)] = 100;
    CandleVolumeBalance(bars, 6, 6, out);
    EXPECT_EQ(out[6], -100);
}

TEST(TurnoverDeviation, SmoothingIsSeededAtTheShortWindowSoBarThirteenHoldsAThird)
{
    // Close = slot and volume 1: the turnover sums are exact.
    std::vector<float> closes;
    for (int i = 1; i <= 20; ++i)
        closes.push_back(float(i));
    BarSeries bars = BarsFromCloses(closes);
    for (int i = 1; i <= 20; ++i)
        bars.volume[std::size_t(i)] = 1;
    BarArray out {};
    TurnoverDeviation(bars, 4, 13, out);
    // At bar 13, the 13-bar mean turnover is 7 and the 4-bar mean over bars 10..13 is 11.5. The
    // smoothing starts from 0 and takes a third of the deviation.
    const float deviation = float((11.5 - 7) / 7 * 100);
    EXPECT_EQ(out[12], 0);
    EXPECT_EQ(out[13], float(double(deviation) / 3));
}

TEST(AverageDeviation, StartsAtTheFirstDataBarAndFailsWithoutOne)
{
    const BarSeries bars = WavyBars(11);
    BarArray average {};
    SimpleAverage(bars.adjClose, 26, average);
    BarArray out {};
    AverageDeviation(bars, bars.adjClose, average, 26, out);
    // Data starts at bar 11, so the 26-bar average first exists at 11 + 25 = 36.
    EXPECT_EQ(NonZeroSlots(out).front(), 36);

    BarSeries empty;
    // firstBar 301 with lastBar 0 leaves no data bar, and the call throws IndexFault.
    empty.firstBar = 301;
    empty.lastBar = 0;
    EXPECT_THROW(AverageDeviation(empty, empty.adjClose, average, 26, out), IndexFault);
}

TEST(SimpleAverage, RunsPastTheLastBarToTheLastSlot)
{
    const BarSeries bars = BarsFromCloses(Repeated(10, 200));
    BarArray average {};
    SimpleAverage(bars.adjClose, 26, average);
    EXPECT_EQ(average[25], 0);
    EXPECT_EQ(average[26], 10);
    EXPECT_EQ(average[200], 10);
    // Past the last bar the closes are 0. At bar 225 the window 200..225 holds only one close of
    // 10, giving 10/26; at bar 226 it holds none.
    EXPECT_EQ(average[225], float(10.0 / 26));
    EXPECT_EQ(average[226], 0);
}

} // namespace
} // namespace soramina
