/*
 * Tests ComposeStrategyIndex, which scores nine components at each bar, averages the scores and
 * writes 100 minus the mean into index, along with a smoothed copy. The parameterized suite sets
 * one component at bar 31 and compares the result against the mean with that one score replaced;
 * the other eight components hold 0 and use kZeroScores. The remaining tests cover all components
 * at their extreme, the bars before 31, short series and a last bar past the slots. Component
 * gives write access to a component, which the container returns only as a const reference.
 */
#include "engine/strategy_index.h"

#include <gtest/gtest.h>

#include <array>

namespace soramina {
namespace {

BarArray& Component(StrategyComponents& components, int number)
{
    // The cast is sound here only because each StrategyComponents in these tests is a non-const
    // local, so its arrays may be written.
    return const_cast<BarArray&>(components.component(number));
}

// Scores of components that hold 0 at a bar, in component order.
constexpr std::array<double, 9> kZeroScores {
    700.0 / 13, 700.0 / 13, 500.0 / 9, 1000.0 / 19, 100, 100, 1000.0 / 19, 0, 700.0 / 13};

// Mirrors the composition's rounding: each score is narrowed to float before it is added in
// double, the mean is narrowed to float, and 100 minus it is narrowed again. EXPECT_EQ compares
// exactly, so any other order of roundings would fail.
float IndexFromScores(const std::array<double, 9>& scores)
{
    double sum = 0;
    for (const double score : scores)
        sum += float(score);
    return float(100 - double(float(sum / 9)));
}

struct ScoreCase
{
    int component;
    float value;
    double score;
};

class BandScores : public testing::TestWithParam<ScoreCase>
{
};

TEST_P(BandScores, ScoresOneComponentAtBar31)
{
    const ScoreCase& c = GetParam();
    StrategyComponents components;
    Component(components, c.component)[31] = c.value;
    BarArray index {};
    BarArray smoothed {};
    ComposeStrategyIndex(index, smoothed, components, 31);
    std::array<double, 9> scores = kZeroScores;
    // Component numbers start at 1, so component 1 replaces scores[0].
    scores[std::size_t(c.component - 1)] = c.score;
    EXPECT_EQ(index[31], IndexFromScores(scores))
        << "component " << c.component << " value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Thresholds, BandScores,
    testing::Values(ScoreCase {1, 12.5f, 0}, ScoreCase {1, 12, 100.0 / 13},
        ScoreCase {1, 11, 100.0 / 13}, ScoreCase {1, 0.001f, 600.0 / 13},
        ScoreCase {1, -0.001f, 700.0 / 13}, ScoreCase {1, -12, 100}, ScoreCase {1, -1e30f, 100},
        ScoreCase {2, 30.5f, 0}, ScoreCase {2, -27, 1200.0 / 13}, ScoreCase {3, 8, 100.0 / 9},
        ScoreCase {3, -7.9f, 800.0 / 9}, ScoreCase {4, 90, 100.0 / 19}, ScoreCase {4, 95, 0},
        ScoreCase {4, -90, 100}, ScoreCase {5, 90, 100.0 / 9}, ScoreCase {5, 90.0001f, 0},
        ScoreCase {5, 10, 100}, ScoreCase {5, 1e-40f, 100}, ScoreCase {6, 50, 500.0 / 9},
        ScoreCase {7, 100, 0}, ScoreCase {7, -100, 100}, ScoreCase {8, 95, 100},
        ScoreCase {8, 90.5f, 100}, ScoreCase {8, 90, 800.0 / 9}, ScoreCase {8, 5, 0},
        ScoreCase {8, -20, 0}, ScoreCase {9, 31, 0}, ScoreCase {9, -30, 100},
        ScoreCase {9, 2.5f, 600.0 / 13}));

// Components 1–7 and 9 at 1000 lie above every threshold, and component 8 counts rising, so -1000
// also scores 0. The mean is therefore 0 and the index is exactly 100. Earlier bars hold zeros,
// whose mean is above 0, so the smoothing stays below 100.
TEST(ComposeStrategyIndex, AllComponentsAtTheirMostOverboughtGiveExactly100)
{
    StrategyComponents components;
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 9})
        Component(components, number)[40] = 1000;
    Component(components, 8)[40] = -1000;
    BarArray index {};
    BarArray smoothed {};
    ComposeStrategyIndex(index, smoothed, components, 60);
    EXPECT_EQ(index[40], 100);
    EXPECT_LT(smoothed[40], 100);
}

TEST(ComposeStrategyIndex, BarsBeforeThirtyOneHold100AndCellsAfterLastBarStayZero)
{
    StrategyComponents components;
    BarArray index {};
    index.fill(3);
    BarArray smoothed {};
    smoothed.fill(3);
    ComposeStrategyIndex(index, smoothed, components, 40);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(index[std::size_t(i)], 100);
        EXPECT_EQ(smoothed[std::size_t(i)], 100);
    }
    // The mean at bar 31 when every component holds 0, recovered by undoing the inversion in
    // IndexFromScores.
    const float mean = float(100 - double(IndexFromScores(kZeroScores)));
    EXPECT_EQ(index[31], float(100 - double(mean)));
    // The smoothing starts from 0 with factor 1/3, so at bar 31 it holds a third of the mean.
    EXPECT_EQ(smoothed[31], float(100 - double(float(double(mean) / 3))));
    // Cells after the last bar are cleared even though they were filled with 3; slot 0 is cleared
    // too.
    EXPECT_EQ(index[41], 0);
    EXPECT_EQ(smoothed[41], 0);
    EXPECT_EQ(index[0], 0);
}

TEST(ComposeStrategyIndex, ShortSeries)
{
    StrategyComponents components;
    BarArray index {};
    BarArray smoothed {};
    ComposeStrategyIndex(index, smoothed, components, 20);
    // Bar 20 lies before bar 31, so it holds 100 in both series.
    EXPECT_EQ(index[20], 100);
    EXPECT_EQ(smoothed[20], 100);
    EXPECT_EQ(index[21], 0);

    // Below bar 13 nothing is scored and the seed at 13 stays outside the inverted range.
    ComposeStrategyIndex(index, smoothed, components, 10);
    EXPECT_EQ(index[10], 100);
    EXPECT_EQ(smoothed[13], 0);
    // The second call clears bar 11, which the first call (last bar 20) had set to 100.
    EXPECT_EQ(index[11], 0);
}

TEST(ComposeStrategyIndex, ALastBarBeyondTheSlotsLeavesBothSeriesCleared)
{
    StrategyComponents components;
    BarArray index {};
    index.fill(3);
    BarArray smoothed {};
    // The last bar of 301 lies beyond the slots, so both series come back all zero, including
    // index, which was prefilled with 3.
    ComposeStrategyIndex(index, smoothed, components, 301);
    EXPECT_EQ(index, BarArray {});
    EXPECT_EQ(smoothed, BarArray {});
}

} // namespace
} // namespace soramina
