/*
 * Checks the weekly engine's strategy components against the main engine's on the same bars. Two
 * helpers run each engine into throwaway index arrays and hand back only the components.
 * Parameterised tables compare rank correlations and the first bar each component writes. Further
 * tests check three things: an evaluation at bar 299 ignores bar 300; a zero-volume window blanks
 * only its own bars in the weekly engine; and the outputs stop at the evaluated bar, or are left
 * as they were when that bar lies past the slots.
 */
#include "engine/strategy_index.h"
#include "engine/weekly_engine.h"

#include "engine_bars.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

// p goes straight through as the engine's evaluated bar; the index and smoothed arrays are
// dropped, and only the components filled through the pointer come back.
StrategyComponents WeeklyComponents(const BarSeries& bars, int p)
{
    StrategyComponents components;
    BarArray index {};
    BarArray smoothed {};
    ComputeWeeklyStrategyIndex(bars, index, smoothed, p, &components);
    return components;
}

// Always evaluates at bars.lastBar, so the main engine sees every bar of the series.
StrategyComponents MainComponents(const BarSeries& bars)
{
    StrategyComponents components;
    BarArray index {};
    BarArray smoothed {};
    ComputeStrategyIndex(bars, index, smoothed, bars.lastBar, &components);
    return components;
}

// weekly and main are the rankCorrelation expected at bar 10 from each engine; name becomes the
// instantiated test's suffix.
struct RankCase
{
    const char* name;
    std::vector<float> closes;
    float weekly;
    float main;
};

class WeeklyRankCorrelation : public testing::TestWithParam<RankCase>
{
};

// The nine closes of bars 2..10; slot 1 holds a close below all of them.
TEST_P(WeeklyRankCorrelation, TiedClosesShareTheLowerRank)
{
    std::vector<float> closes {0.5f};
    closes.insert(closes.end(), GetParam().closes.begin(), GetParam().closes.end());
    const BarSeries bars = BarsFromCloses(closes);
    EXPECT_EQ(WeeklyComponents(bars, 10).rankCorrelation[10], GetParam().weekly);
    EXPECT_EQ(MainComponents(bars).rankCorrelation[10], GetParam().main);
}

// 720 is n(n²−1) for the nine bars, so each value is (1 − 6·Σd²/720)·100 with the Σd² shown. For
// example, EqualCloses weekly is (1 − 1224/720)·100 = −70. The main engine's tie cases come out
// negated and with another Σd², while distinct and rising closes agree in both engines.
INSTANTIATE_TEST_SUITE_P(Windows, WeeklyRankCorrelation,
    testing::Values(RankCase {"EqualCloses", std::vector<float>(9, 50),
                        float((1 - 6 * 204.0 / 720) * 100), float(-(1 - 6 * 208.0 / 720) * 100)},
        RankCase {"OneTie", {1, 2, 2, 3, 4, 5, 6, 7, 8}, float((1 - 6 * 1.0 / 720) * 100),
            float(-(1 - 6 * 238.0 / 720) * 100)},
        RankCase {"Distinct", {5, 3, 8, 1, 9, 2, 7, 4, 6}, 10, 10},
        RankCase {"SteadyRise", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 100, 100}),
    [](const testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

TEST(WeeklyEngine, EqualClosesGiveMinusSeventy)
{
    const BarSeries bars = BarsFromCloses(std::vector<float>(12, 50));
    // Twelve equal closes give the same −70 as the nine equal closes of the EqualCloses row.
    EXPECT_EQ(WeeklyComponents(bars, 12).rankCorrelation[12], -70);
}

TEST(WeeklyEngine, TurnoverDeviationIsSeededWithTheDeviationItself)
{
    std::vector<float> closes;
    for (int i = 1; i <= 20; ++i)
        closes.push_back(float(i));
    BarSeries bars = BarsFromCloses(closes);
    for (int i = 1; i <= 20; ++i)
        bars.volume[std::size_t(i)] = 1;
    // With closes 1..20 and volume 1 on every bar, (11.5 − 7)/7·100 ≈ 64.3 is stored unchanged by
    // the weekly engine at bar 13, while the main engine stores a third of it, ≈ 21.4.
    const float deviation = float((11.5 - 7) / 7 * 100);
    EXPECT_EQ(WeeklyComponents(bars, 20).turnoverDeviation[13], deviation);
    EXPECT_EQ(MainComponents(bars).turnoverDeviation[13], float(double(deviation) / 3));
}

// For one component number and the first bar holding data, the first non-zero slot each engine
// must write.
struct StartCase
{
    int component;
    int firstBar;
    int weeklyStart;
    int mainStart;
};

class StartBars : public testing::TestWithParam<StartCase>
{
};

TEST_P(StartBars, FirstBarWritten)
{
    const StartCase& c = GetParam();
    const BarSeries bars = WavyBars(c.firstBar);
    EXPECT_EQ(NonZeroSlots(WeeklyComponents(bars, kBarSlots).component(c.component)).front(),
        c.weeklyStart);
    EXPECT_EQ(NonZeroSlots(MainComponents(bars).component(c.component)).front(), c.mainStart);
}

// For example, component 5 with data from bar 5 starts at bar 15 in the weekly engine and at bar
// 19 in the main engine.
INSTANTIATE_TEST_SUITE_P(Components, StartBars,
    testing::Values(StartCase {5, 5, 15, 19}, StartCase {6, 1, 13, 14}, StartCase {1, 3, 13, 15},
        StartCase {4, 1, 10, 9}, StartCase {7, 1, 7, 6}, StartCase {8, 1, 31, 30},
        StartCase {9, 11, 27, 36}));

TEST(WeeklyEngine, LastWeekNeverReadsTheFinalBar)
{
    const BarSeries bars = WavyBars();
    BarSeries changed = bars;
    // Extreme values on bar 300 only; since the run evaluates at 299, every output and component
    // must match the unchanged run.
    SetBar(changed, 300, {1, 2000000, 0.5f, 3, 1e9});
    BarArray index {};
    BarArray smoothed {};
    StrategyComponents components;
    ComputeWeeklyStrategyIndex(bars, index, smoothed, 299, &components);
    BarArray changedIndex {};
    BarArray changedSmoothed {};
    StrategyComponents changedComponents;
    ComputeWeeklyStrategyIndex(changed, changedIndex, changedSmoothed, 299, &changedComponents);
    EXPECT_EQ(changedIndex, index);
    EXPECT_EQ(changedSmoothed, smoothed);
    for (int number = 1; number <= StrategyComponents::kCount; ++number)
        EXPECT_EQ(changedComponents.component(number), components.component(number));
    EXPECT_EQ(index[300], 0);
    EXPECT_NE(index[299], 0);
}

// Windows without volume make the averages and the candle balance divide by zero: the weekly
// engine skips just those bars, where the main engine ends the whole step.
TEST(WeeklyEngine, AFaultSkipsOnlyItsOwnStatement)
{
    BarSeries bars = WavyBars();
    for (int i = 120; i <= 140; ++i)
        bars.volume[std::size_t(i)] = 0;
    const StrategyComponents weekly = WeeklyComponents(bars, kBarSlots);
    EXPECT_NE(weekly.candleVolumeBalance[124], 0);
    for (int i = 125; i <= 140; ++i)
        EXPECT_EQ(weekly.candleVolumeBalance[std::size_t(i)], 0) << "bar " << i;
    EXPECT_NE(weekly.candleVolumeBalance[141], 0);
    EXPECT_NE(weekly.averageSpread[300], 0);

    const StrategyComponents main = MainComponents(bars);
    // The main engine ends the whole step at the fault, so bar 141 and the last bar's
    // averageSpread stay zero where the weekly engine resumes.
    EXPECT_EQ(main.candleVolumeBalance[141], 0);
    EXPECT_EQ(main.averageSpread[300], 0);
}

TEST(WeeklyEngine, AnEvaluatedBarBeyondTheSlotsLeavesTheOutputs)
{
    const BarSeries bars = WavyBars();
    BarArray index {};
    index.fill(4);
    BarArray smoothed {};
    // Bar 301 lies beyond the slots, so the index keeps its fill of 4.
    ComputeWeeklyStrategyIndex(bars, index, smoothed, 301);
    EXPECT_EQ(index[100], 4);
    EXPECT_EQ(smoothed[100], 0);
}

TEST(WeeklyEngine, OutputsStopAtTheEvaluatedBar)
{
    const BarSeries bars = WavyBars();
    BarArray index {};
    BarArray smoothed {};
    // Evaluated at 200: bar 30 reads 100, bar 200 lies strictly between 0 and 100, and every slot
    // past 200 stays zero.
    ComputeWeeklyStrategyIndex(bars, index, smoothed, 200);
    EXPECT_EQ(index[30], 100);
    EXPECT_GT(index[200], 0);
    EXPECT_LT(index[200], 100);
    EXPECT_EQ(index[201], 0);
    EXPECT_EQ(smoothed[201], 0);
}

} // namespace
} // namespace soramina
