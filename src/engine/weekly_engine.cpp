#include "engine/weekly_engine.h"

#include "engine/checked_arithmetic.h"
#include "engine/indicators.h"
#include "engine/side_by_side.h"
#include "engine/strategy_index.h"

#include <array>
#include <optional>
#include <utility>

namespace soramina {

namespace {

using DoubleSlots = SlotArray<double>;

// Every statement checks its values itself: a value that the variable cannot hold (an overflow,
// or a division by zero) is not stored, and the run goes on with the next statement.
void Assign(double& target, double value)
{
    if (std::isfinite(value))
        target = value;
}

void Assign(float& target, double value)
{
    if (std::fabs(value) < kSingleOverflow)
        target = static_cast<float>(value);
}

template <typename Cell> void AssignQuotient(Cell& target, double dividend, double divisor)
{
    if (divisor != 0)
        Assign(target, dividend / divisor);
}

// The percent of a quotient, stored where the quotient exists and the percent fits.
void AssignPercent(float& target, std::optional<double> quotient)
{
    if (quotient)
        Assign(target, *quotient * 100);
}

// Percent deviation of a from b, evaluated as (a - b) / b * 100.
void AssignPercentDeviation(float& target, double a, double b)
{
    AssignPercent(target, QuotientIfAny(a - b, b));
}

// The first bar each component is computed for.
constexpr int kFirstRelativeStrengthBar = 15;
constexpr int kFirstPsychologicalBar = 13;
constexpr int kFirstDeviationBar = 13;
constexpr int kFirstPercentRangeBar = kFirstIndexBar;
constexpr int kFirstRankBar = 10;
constexpr int kFirstCandleBar = 7;

void WeeklyRelativeStrength(const BarArray& close, int p, BarArray& out)
{
    constexpr int window = 14;
    if (p < kFirstRelativeStrengthBar)
        return;
    const PriceChanges changes(close, kFirstRelativeStrengthBar - window + 1, p);
    for (int i = kFirstRelativeStrengthBar; i <= p; ++i) {
        float& cell = Slot(out, i);
        double up = 0;
        double down = 0;
        for (int j = i - window + 1; j <= i; ++j) {
            up += changes.rises[std::size_t(j)];
            down += changes.falls[std::size_t(j)];
        }
        double averageUp = up / window;
        const double averageDown = down / window;
        if (averageUp == 0)
            averageUp = 0.000001;
        if (const std::optional<double> ratio = QuotientIfAny(averageDown, averageUp)) {
            if (const std::optional<double> strength = QuotientIfAny(100, *ratio + 1))
                Assign(cell, *strength);
        }
    }
}

void WeeklyPsychologicalLine(const BarArray& close, int p, BarArray& out)
{
    constexpr int window = 12;
    SlotArray<int> rising {};
    RisingTransitionCounts(close, window, kFirstPsychologicalBar, p, rising);
    for (int k = kFirstPsychologicalBar; k <= p; ++k) {
        const int count = Slot(rising, k);
        float& cell = Slot(out, k);
        AssignPercent(cell, QuotientIfAny(count, window));
    }
}

// Rolling averages of value(bar) weighted by weight(bar) over windows that start at slot 1, for
// bars `window` .. p, with double-precision window sums; stored as singles or doubles as the
// outputs hold them. Several windows run side by side.
template <typename Cell, std::size_t Count, typename Value, typename Weight>
void WeeklyRollingAverages(const std::array<std::pair<int, SlotArray<Cell>*>, Count>& averages,
    int p, Value value, Weight weight)
{
    std::array<double, Count> weighted {};
    std::array<double, Count> weights {};
    const auto advance
        = [&](int window, SlotArray<Cell>& out, double& sum, double& sumOfWeights, int j) {
              if (j <= window) {
                  Assign(sumOfWeights, sumOfWeights + weight(j));
                  Assign(sum, sum + value(j) * weight(j));
                  if (j == window)
                      AssignQuotient(Slot(out, j), sum, sumOfWeights);
              } else {
                  Assign(sum, sum - value(j - window) * weight(j - window) + value(j) * weight(j));
                  Assign(sumOfWeights, sumOfWeights - weight(j - window) + weight(j));
                  AssignQuotient(Slot(out, j), sum, sumOfWeights);
              }
          };
    for (int j = 1; j <= p; ++j) {
        std::size_t k = 0;
        for (const auto& [window, out] : averages) {
            advance(window, *out, weighted[k], weights[k], j);
            ++k;
        }
    }
}

constexpr auto unitWeight = [](int) { return 1.0; };

void WeeklyVolumeWeightedAverages(
    const BarSeries& bars, int p, BarArray& average4, BarArray& average13)
{
    WeeklyRollingAverages(
        std::array {std::pair {4, &average4}, std::pair {13, &average13}}, p,
        [&bars](int bar) { return double(Slot(bars.adjClose, bar)); },
        [&bars](int bar) { return Slot(bars.volume, bar); });
}

// Simple averages of the turnover (adjusted close x volume).
void WeeklyTurnoverAverages(const BarSeries& bars, int p, BarArray& average4, BarArray& average13)
{
    WeeklyRollingAverages(
        std::array {std::pair {4, &average4}, std::pair {13, &average13}}, p,
        [&bars](int bar) { return double(Slot(bars.adjClose, bar)) * Slot(bars.volume, bar); },
        unitWeight);
}

// Percent deviation of the short from the long average for bars 13 .. p; a zero long average
// faults and leaves the bar at 0.
void WeeklyShortLongDeviation(
    const BarArray& shortAverage, const BarArray& longAverage, int p, BarArray& out)
{
    for (int i = kFirstDeviationBar; i <= p; ++i) {
        const float shortValue = Slot(shortAverage, i);
        const float longValue = Slot(longAverage, i);
        float& cell = Slot(out, i);
        AssignPercentDeviation(cell, shortValue, longValue);
    }
}

void WeeklyExtremeDeviation(
    const BarSeries& bars, const BarArray& average13, int p, BarArray& deviation)
{
    // Every bar of the loop lies after slot 1, so an empty bar always carries the one before.
    for (int i = kFirstDeviationBar; i <= p; ++i) {
        const float close = Slot(bars.adjClose, i);
        float& cell = Slot(deviation, i);
        if (close == 0) {
            cell = Slot(deviation, i - 1);
            continue;
        }
        const float mean = Slot(average13, i);
        const float extreme = mean < close ? Slot(bars.adjHigh, i) : Slot(bars.adjLow, i);
        AssignPercentDeviation(cell, extreme, mean);
    }
}

void WeeklyTurnoverDeviation(const BarSeries& bars, int p, BarArray& deviation)
{
    BarArray shortAverage {};
    BarArray longAverage {};
    WeeklyTurnoverAverages(bars, p, shortAverage, longAverage);
    WeeklyShortLongDeviation(shortAverage, longAverage, p, deviation);
}

void WeeklyPercentRange(const BarSeries& bars, int p, BarArray& out)
{
    constexpr int window = 30;
    SlotArray<WindowExtremes> extremes {};
    WindowExtremesBefore(bars, window, kFirstPercentRangeBar, p, extremes);
    for (int i = kFirstPercentRangeBar; i <= p; ++i) {
        const WindowExtremes range = Slot(extremes, i);
        const float close = Slot(bars.adjClose, i);
        float& cell = Slot(out, i);
        AssignPercent(
            cell, QuotientIfAny(double(range.high) - close, double(range.high) - range.low));
    }
}

// The 26-bar average itself is kept in double precision.
void WeeklyAverageDeviation(const BarSeries& bars, int p, BarArray& out)
{
    constexpr int window = 26;
    DoubleSlots average {};
    WeeklyRollingAverages(
        std::array {std::pair {window, &average}}, p,
        [&bars](int bar) { return double(Slot(bars.adjClose, bar)); }, unitWeight);
    for (int i = window + 1; i <= p; ++i) {
        const float close = Slot(bars.adjClose, i);
        const double mean = Slot(average, i);
        float& cell = Slot(out, i);
        AssignPercentDeviation(cell, close, mean);
    }
}

// Ranks count from the lowest close (1 + the number of strictly lower closes), so tied closes
// share the lower rank. The counts follow the nine-bar window as it slides.
void WeeklyRankCorrelation(const BarArray& close, int p, BarArray& out)
{
    constexpr int window = 9;
    constexpr double divisor = window * (window * window - 1);
    if (p < kFirstRankBar)
        return;
    std::array<float, window> closes;
    std::array<int, window> lower;
    for (int m = 0; m < window; ++m) {
        closes[std::size_t(m)] = Slot(close, kFirstRankBar - window + 1 + m);
        lower[std::size_t(m)] = 0;
        for (int k = 0; k < m; ++k) {
            lower[std::size_t(m)] += closes[std::size_t(k)] < closes[std::size_t(m)] ? 1 : 0;
            lower[std::size_t(k)] += closes[std::size_t(m)] < closes[std::size_t(k)] ? 1 : 0;
        }
    }
    for (int i = kFirstRankBar; i <= p; ++i) {
        if (i > kFirstRankBar) {
            const float leaving = closes[0];
            const float entering = Slot(close, i);
            int enteringLower = 0;
            for (std::size_t k = 1; k < window; ++k) {
                lower[k] += (entering < closes[k] ? 1 : 0) - (leaving < closes[k] ? 1 : 0);
                enteringLower += closes[k] < entering ? 1 : 0;
                closes[k - 1] = closes[k];
                lower[k - 1] = lower[k];
            }
            closes[window - 1] = entering;
            lower[window - 1] = enteringLower;
        }
        double squares = 0;
        for (int m = 0; m < window; ++m) {
            const double gap = lower[std::size_t(m)] - m;
            squares += gap * gap;
        }
        float& cell = Slot(out, i);
        if (const std::optional<double> share = QuotientIfAny(6 * squares, divisor))
            Assign(cell, (1 - *share) * 100);
    }
}

void WeeklyCandleVolumeBalance(const BarSeries& bars, int p, BarArray& out)
{
    constexpr int window = 6;
    for (int i = kFirstCandleBar; i <= p; ++i) {
        double rising = 0;
        double other = 0;
        double total = 0;
        for (int j = i - window + 1; j <= i; ++j) {
            // The volume times 1 or 0: adding a zero leaves the other sum as it is.
            const double volume = Slot(bars.volume, j);
            const double up = double(Slot(bars.adjOpen, j) < Slot(bars.adjClose, j));
            Assign(rising, rising + volume * up);
            Assign(other, other + volume * (1 - up));
            Assign(total, total + volume);
        }
        float& cell = Slot(out, i);
        if (total != 0)
            Assign(cell, (rising - other) / total * 100);
    }
}

} // namespace

void ComputeWeeklyStrategyIndex(const BarSeries& bars, BarArray& index, BarArray& smoothed, int p,
    StrategyComponents* components)
{
    StrategyComponents ownComponents;
    StrategyComponents& c = ComponentsOfRun(components, ownComponents);
    try {
        WeeklyRelativeStrength(bars.adjClose, p, c.relativeStrength);
        WeeklyPsychologicalLine(bars.adjClose, p, c.psychologicalLine);
        BarArray average4 {};
        BarArray average13 {};
        WeeklyVolumeWeightedAverages(bars, p, average4, average13);
        // Components 1 to 3 are deviations smoothed from bar 13, seeded with the deviation
        // itself; their smoothings run side by side, and beside the composition.
        BarArray deviations[3] {};
        WeeklyExtremeDeviation(bars, average13, p, deviations[0]);
        WeeklyTurnoverDeviation(bars, p, deviations[1]);
        WeeklyShortLongDeviation(average4, average13, p, deviations[2]);
        // The average spread's factor is written 2/6, the same value as 1/3, evaluated as
        // (x - y) * 2 / 6 + y.
        const ConvexSmoothing smoothings[] = {
            {&deviations[0], &c.extremeDeviation, kFirstDeviationBar, 2, 13},
            {&deviations[1], &c.turnoverDeviation, kFirstDeviationBar, 1, 3},
            {&deviations[2], &c.averageSpread, kFirstDeviationBar, 2, 6},
        };
        WeeklyPercentRange(bars, p, c.percentRange);
        WeeklyAverageDeviation(bars, p, c.averageDeviation);
        WeeklyRankCorrelation(bars.adjClose, p, c.rankCorrelation);
        WeeklyCandleVolumeBalance(bars, p, c.candleVolumeBalance);
        SmoothAndCompose(smoothings, p, index, smoothed, c, float(p));
    } catch (const IndexFault&) {
        return;
    }
}

} // namespace soramina
