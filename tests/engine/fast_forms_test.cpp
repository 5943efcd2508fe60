// The indicators follow their windows as they slide, sum in single arithmetic where that is
// exact, and run independent smoothings side by side. Each must give, bit for bit, what the
// plain form (every window from scratch, every step as written) gives.
#include "engine/checked_arithmetic.h"
#include "engine/indicators.h"
#include "engine/side_by_side.h"
#include "engine/strategy_index.h"
#include "engine/weekly_engine.h"

#include "engine_bars.h"

#include <gtest/gtest.h>

#include <random>

namespace soramina {
namespace {

// Bar series of several kinds: steady moves with distinct prices, few price levels (many ties,
// unchanged bars and flat candles), and wild jumps across magnitudes (changes that are not
// singles).
std::vector<BarSeries> Series()
{
    // Six series, three kinds each starting at bar 1 and at bar 7. The fixed seed 11 makes every
    // run identical.
    std::vector<BarSeries> all;
    std::mt19937 random(11);
    for (const int kind : {0, 1, 2}) {
        for (const int firstBar : {1, 7}) {
            BarSeries bars;
            double price = 20000;
            // The distributions are made per series but draw from the one engine, so each series
            // continues the same random stream.
            std::uniform_real_distribution<double> unit(0, 1);
            std::uniform_int_distribution<int> level(1, 4);
            for (int i = firstBar; i <= kBarSlots; ++i) {
                // Kind 0 is a random walk of up to ±2% per bar. Kind 1 jumps between four levels
                // from 100.5 to 102. Kind 2 is log-uniform from 1e-3 to 1e5, so neighbouring
                // changes span magnitudes.
                if (kind == 0)
                    price *= 1 + 0.04 * (unit(random) - 0.5);
                else if (kind == 1)
                    price = 100 + 0.5 * level(random);
                else
                    price = std::pow(10.0, 8 * unit(random) - 3);
                const float close = float(price);
                const float open = kind == 1 ? float(100 + 0.5 * level(random))
                                             : float(price * (1 + 0.02 * (unit(random) - 0.5)));
                SetBar(bars, i,
                    {open, std::max(open, close) * 1.01f, std::min(open, close) * 0.99f, close,
                        std::round(1000 + 1e6 * unit(random)) / 10});
            }
            for (int i = 1; i < firstBar; ++i)
                bars.volume[std::size_t(i)] = 1;
            bars.firstBar = float(firstBar);
            bars.lastBar = kBarSlots;
            all.push_back(bars);
        }
    }
    return all;
}

TEST(FastForms, RelativeStrength)
{
    int singleSums = 0;
    for (const BarSeries& bars : Series()) {
        singleSums
            += PriceChanges(bars.adjClose, int(bars.firstBar) + 1, kBarSlots).allSingles ? 1 : 0;
        BarArray out {};
        // The reference rebuilds every 14-change window from scratch, starting at firstBar + 14.
        // Each change is taken in double, and the rises and falls are added up separately in
        // float.
        RelativeStrength(bars, bars.adjClose, 15, 14, out);
        for (int i = int(bars.firstBar) + 14; i <= kBarSlots; ++i) {
            float up = 0;
            float down = 0;
            for (int j = i - 13; j <= i; ++j) {
                const double change
                    = double(bars.adjClose[std::size_t(j)]) - bars.adjClose[std::size_t(j - 1)];
                if (change > 0)
                    up = float(up + change);
                if (change < 0)
                    down = float(down - change);
            }
            float averageUp = float(up / 14.0);
            const float averageDown = float(down / 14.0);
            // A window without rises would divide by zero, so averageUp becomes 0.000001. Only
            // falls then gives a value just above 0; no movement at all gives 100/(0+1) = 100.
            if (averageUp == 0)
                averageUp = 0.000001f;
            ASSERT_EQ(out[std::size_t(i)], float(100 / (double(averageDown) / averageUp + 1)))
                << "bar " << i;
        }
    }
}

TEST(FastForms, PsychologicalLine)
{
    for (const BarSeries& bars : Series()) {
        BarArray out {};
        PsychologicalLine(bars.adjClose, 2, 12, kBarSlots, out);
        // The reference checks the 12 transitions ending at bar k, from k = 14 whatever the first
        // bar. A rise counts and arms the flag, and a fall disarms it. An unchanged bar counts
        // only while the flag is armed and then disarms it, so in a run of unchanged bars only the
        // first one after a rise counts.
        for (int k = 14; k <= kBarSlots; ++k) {
            int count = 0;
            bool flag = false;
            for (int j = k - 11; j <= k; ++j) {
                const float before = bars.adjClose[std::size_t(j - 1)];
                const float now = bars.adjClose[std::size_t(j)];
                if (before < now) {
                    ++count;
                    flag = true;
                }
                if (before > now)
                    flag = false;
                if (before == now && flag) {
                    ++count;
                    flag = false;
                }
            }
            ASSERT_EQ(out[std::size_t(k)], float(count / 12.0 * 100)) << "bar " << k;
        }
    }
}

TEST(FastForms, PercentRange)
{
    for (const BarSeries& bars : Series()) {
        BarArray out {};
        PercentRange(bars, 30, out);
        for (int i = 30; i <= kBarSlots; ++i) {
            // The range covers the 29 bars i-29..i-1 and leaves out bar i itself. Starting low at
            // a high is sound because every low is at or below its own high, and the min covers
            // bar i-29.
            float high = bars.adjHigh[std::size_t(i - 29)];
            float low = high;
            for (int k = i - 29; k <= i - 1; ++k) {
                high = std::max(high, bars.adjHigh[std::size_t(k)]);
                low = std::min(low, bars.adjLow[std::size_t(k)]);
            }
            // Here an empty range gives 0, which matches the indicator only because out starts
            // zeroed; the indicator leaves such a cell untouched.
            const float expected = high == low
                ? 0
                : float(
                    (double(high) - bars.adjClose[std::size_t(i)]) / (double(high) - low) * 100);
            ASSERT_EQ(out[std::size_t(i)], expected) << "bar " << i;
        }
    }
}

TEST(FastForms, RankCorrelation)
{
    for (const BarSeries& bars : Series()) {
        BarArray out {};
        RankCorrelation(bars, bars.adjClose, 9, 9, out);
        for (int i = 9; i <= kBarSlots; ++i) {
            std::vector<float> prices(
                bars.adjClose.begin() + (i - 8), bars.adjClose.begin() + i + 1);
            // RankSort orders the window's prices descending and carries the time numbers along.
            // The squared gaps between each time number and its sorted position are summed in
            // float, and 720 is 9·(81−1). A steady rise gives a sum of 240, so -(1 − 2)·100 = 100.
            std::vector<int> times {1, 2, 3, 4, 5, 6, 7, 8, 9};
            RankSort(prices, times);
            float squares = 0;
            for (int k = 1; k <= 9; ++k)
                squares = float(squares
                    + double(times[std::size_t(k - 1)] - k) * (times[std::size_t(k - 1)] - k));
            ASSERT_EQ(out[std::size_t(i)], float(-(1 - 6 * double(squares) / 720) * 100))
                << "bar " << i;
        }
    }
}

TEST(FastForms, CandleVolumeBalance)
{
    for (const BarSeries& bars : Series()) {
        BarArray out {};
        CandleVolumeBalance(bars, 6, 6, out);
        for (int i = 6; i <= kBarSlots; ++i) {
            double rising = 0;
            double other = 0;
            double total = 0;
            for (int j = i - 5; j <= i; ++j) {
                // Only candles that close above their open count as rising; unchanged and falling
                // candles go into other. The sums are in double, over the 6 bars ending at i.
                if (bars.adjOpen[std::size_t(j)] < bars.adjClose[std::size_t(j)])
                    rising += bars.volume[std::size_t(j)];
                else
                    other += bars.volume[std::size_t(j)];
                total += bars.volume[std::size_t(j)];
            }
            ASSERT_EQ(out[std::size_t(i)], float((rising - other) / total * 100)) << "bar " << i;
        }
    }
}

TEST(FastForms, SmoothingsSideBySide)
{
    for (const BarSeries& bars : Series()) {
        BarArray extreme {};
        BarArray turnover {};
        ExtremeDeviation(bars, bars.adjLow, 13, extreme);
        TurnoverDeviationUnsmoothed(bars, 4, 13, turnover);
        BarArray expectedExtreme {};
        BarArray expectedTurnover {};
        // The reference runs two separate ExponentialSmoothing passes. SmoothTogether has to
        // reproduce both bit for bit while running them side by side.
        ExponentialSmoothing(bars, extreme, 13, 2, 12, expectedExtreme);
        ExponentialSmoothing(bars, turnover, 4, 1, 2, expectedTurnover);
        BarArray gotExtreme {};
        BarArray gotTurnover {};
        const int firstBar = int(bars.firstBar);
        // Each start bar is firstBar plus the window minus 1 (13 gives +12, 4 gives +3). The last
        // field is one more than the last ExponentialSmoothing argument (12→13, 2→3).
        const ConvexSmoothing smoothings[] = {{&extreme, &gotExtreme, firstBar + 12, 2, 13},
            {&turnover, &gotTurnover, firstBar + 3, 1, 3}};
        SmoothTogether(smoothings, kBarSlots);
        EXPECT_EQ(gotExtreme, expectedExtreme);
        EXPECT_EQ(gotTurnover, expectedTurnover);

        // Beside the composition, which scores the smoothed components as they are finished.
        StrategyComponents components;
        // Two components receive the raw series as nonzero inputs. The others keep zeros.
        components.relativeStrength = extreme;
        components.candleVolumeBalance = turnover;
        const ConvexSmoothing intoComponents[]
            = {{&extreme, &components.extremeDeviation, firstBar + 12, 2, 13},
                {&turnover, &components.turnoverDeviation, firstBar + 3, 1, 3}};
        BarArray index {};
        BarArray smoothed {};
        // SmoothAndCompose fills the two smoothed components in place and composes the index in
        // the same pass. The result must equal composing afterwards from the finished components.
        SmoothAndCompose(intoComponents, kBarSlots, index, smoothed, components, kBarSlots);
        EXPECT_EQ(components.extremeDeviation, expectedExtreme);
        EXPECT_EQ(components.turnoverDeviation, expectedTurnover);
        BarArray expectedIndex {};
        BarArray expectedSmoothed {};
        ComposeStrategyIndex(expectedIndex, expectedSmoothed, components, kBarSlots);
        EXPECT_EQ(index, expectedIndex);
        EXPECT_EQ(smoothed, expectedSmoothed);
    }
}

// The composition scores by whole-number bands; here each score counts the thresholds itself.
TEST(FastForms, Composition)
{
    struct Band
    {
        int top;
        int step;
        int count;
        bool rising;
    };
    // One band per component in order: top threshold, step between thresholds, number of
    // thresholds (which is also the divisor of the score), and whether the score counts the
    // thresholds below the value rather than those at or above it. Component 1 thus uses 12, 10, …
    // -12.
    const Band bands[] = {{12, 2, 13, false}, {30, 5, 13, false}, {8, 2, 9, false},
        {90, 10, 19, false}, {90, 10, 9, false}, {90, 10, 9, false}, {90, 10, 19, false},
        {90, 10, 9, true}, {30, 5, 13, false}};
    std::mt19937 random(5);
    std::uniform_real_distribution<float> value(-120, 120);
    std::uniform_int_distribution<int> whole(-100, 100);
    StrategyComponents components;
    for (int number = 1; number <= 9; ++number) {
        auto& series = const_cast<BarArray&>(components.component(number));
        for (int i = 1; i <= kBarSlots; ++i)
            series[std::size_t(i)] = i % 3 == 0 ? float(whole(random)) : value(random);
    }
    BarArray index {};
    BarArray smoothed {};
    ComposeStrategyIndex(index, smoothed, components, kBarSlots);
    float previous = 0;
    for (int i = 31; i <= kBarSlots; ++i) {
        double sum = 0;
        for (int c = 0; c < 9; ++c) {
            const float v = components.component(c + 1)[std::size_t(i)];
            int atLeast = 0;
            for (int k = 0; k < bands[c].count; ++k)
                atLeast += bands[c].top - k * bands[c].step >= v ? 1 : 0;
            const int band = bands[c].rising ? bands[c].count - atLeast : atLeast;
            sum += float(band * 100.0 / bands[c].count);
        }
        const float mean = float(sum / 9);
        // The smoothing starts from 0 before bar 31 and moves a third of the way to each new mean.
        previous = float((mean - double(previous)) * 1 / 3 + previous);
        ASSERT_EQ(index[std::size_t(i)], float(100 - double(mean))) << "bar " << i;
        ASSERT_EQ(smoothed[std::size_t(i)], float(100 - double(previous))) << "bar " << i;
    }
}

TEST(FastForms, WeeklyRankCorrelation)
{
    for (const BarSeries& bars : Series()) {
        StrategyComponents components;
        BarArray index {};
        BarArray smoothed {};
        ComputeWeeklyStrategyIndex(bars, index, smoothed, kBarSlots, &components);
        // The reference ranks each close by counting the smaller closes among the 9 bars i-8..i,
        // so equal prices share a rank. Unlike RankCorrelation, the result is not negated, and
        // checking starts at bar 10.
        for (int i = 10; i <= kBarSlots; ++i) {
            double squares = 0;
            for (int m = 1; m <= 9; ++m) {
                int rank = 1;
                for (int k = 1; k <= 9; ++k)
                    rank += bars.adjClose[std::size_t(i - 9 + k)]
                            < bars.adjClose[std::size_t(i - 9 + m)]
                        ? 1
                        : 0;
                squares += double(rank - m) * (rank - m);
            }
            ASSERT_EQ(
                components.rankCorrelation[std::size_t(i)], float((1 - 6 * squares / 720) * 100))
                << "bar " << i;
        }
    }
}

} // namespace
} // namespace soramina
