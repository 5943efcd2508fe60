#include "engine/weekly_engine.h"

#include "engine/checked_arithmetic.h"
#include "engine/indicators.h"
#include "engine/strategy_index.h"

#include <array>

namespace soramina {

namespace {

using DoubleSlots = SlotArray<double>;

// Runs one statement; an overflow or division by zero skips it and the run goes on.
template <typename Statement> void statement(Statement&& work)
{
    endOnArithmeticFault(work);
}

// The first bar each component is computed for.
constexpr int kFirstRelativeStrengthBar = 15;
constexpr int kFirstPsychologicalBar = 13;
constexpr int kFirstDeviationBar = 13;
constexpr int kFirstPercentRangeBar = 31;
constexpr int kFirstRankBar = 10;
constexpr int kFirstCandleBar = 7;

void relativeStrength(const BarArray& close, int p, BarArray& out)
{
    constexpr int window = 14;
    for (int i = kFirstRelativeStrengthBar; i <= p; ++i) {
        double up = 0;
        double down = 0;
        for (int j = i - window + 1; j <= i; ++j) {
            const double change = double(slot(close, j)) - slot(close, j - 1);
            if (change > 0)
                up += change;
            else if (change < 0)
                down -= change;
        }
        double averageUp = up / window;
        const double averageDown = down / window;
        if (averageUp == 0)
            averageUp = 0.000001;
        float& cell = slot(out, i);
        statement([&] { cell = toSingle(quotient(100, quotient(averageDown, averageUp) + 1)); });
    }
}

void psychologicalLine(const BarArray& close, int p, BarArray& out)
{
    constexpr int window = 12;
    for (int k = kFirstPsychologicalBar; k <= p; ++k) {
        const int rising = RisingTransitions(close, k, window);
        float& cell = slot(out, k);
        statement([&] { cell = toSingle(quotient(rising, window) * 100); });
    }
}

float stored(double value, float*)
{
    return toSingle(value);
}

double stored(double value, double*)
{
    return checked(value);
}

// Rolling average of value(bar) weighted by weight(bar) over windows that start at slot 1, for
// bars `window` .. p, with double-precision window sums; stored as singles or doubles as `out`
// holds them.
template <typename Cell, typename Value, typename Weight>
void rollingAverage(int window, int p, Value value, Weight weight, SlotArray<Cell>& out)
{
    if (p < window)
        return;
    double weighted = 0;
    double weights = 0;
    for (int j = 1; j <= window; ++j) {
        statement([&] { weights = checked(weights + weight(j)); });
        statement([&] { weighted = checked(weighted + value(j) * weight(j)); });
    }
    Cell& first = slot(out, window);
    statement([&] { first = stored(quotient(weighted, weights), &first); });
    for (int j = window + 1; j <= p; ++j) {
        statement([&] {
            weighted
                = checked(weighted - value(j - window) * weight(j - window) + value(j) * weight(j));
        });
        statement([&] { weights = checked(weights - weight(j - window) + weight(j)); });
        Cell& cell = slot(out, j);
        statement([&] { cell = stored(quotient(weighted, weights), &cell); });
    }
}

double unitWeight(int)
{
    return 1;
}

void volumeWeightedAverage(const BarSeries& bars, int window, int p, BarArray& out)
{
    rollingAverage(
        window, p, [&bars](int bar) { return double(slot(bars.adjClose, bar)); },
        [&bars](int bar) { return slot(bars.volume, bar); }, out);
}

// Simple average of the turnover (adjusted close x volume).
void turnoverAverage(const BarSeries& bars, int window, int p, BarArray& out)
{
    rollingAverage(
        window, p,
        [&bars](int bar) { return double(slot(bars.adjClose, bar)) * slot(bars.volume, bar); },
        unitWeight, out);
}

// Percent deviation of the short from the long average for bars 13 .. p; a zero long average
// faults and leaves the bar at 0.
void shortLongDeviation(
    const BarArray& shortAverage, const BarArray& longAverage, int p, BarArray& out)
{
    for (int i = kFirstDeviationBar; i <= p; ++i) {
        const float shortValue = slot(shortAverage, i);
        const float longValue = slot(longAverage, i);
        float& cell = slot(out, i);
        statement([&] { cell = toSingle(percentDeviation(shortValue, longValue)); });
    }
}

// Smoothing seeded with the source itself at bar 13: y(i) = (x(i) - y(i-1)) * a / divisor + y(i-1).
void smoothFromSeedBar(const BarArray& source, int p, double a, double divisor, BarArray& out)
{
    slot(out, kFirstDeviationBar) = slot(source, kFirstDeviationBar);
    for (int i = kFirstDeviationBar + 1; i <= p; ++i) {
        const float x = slot(source, i);
        const float previous = slot(out, i - 1);
        float& cell = slot(out, i);
        statement([&] { cell = toSingle(smoothingStep(x, previous, a, divisor)); });
    }
}

void extremeDeviation(const BarSeries& bars, const BarArray& average13, int p, BarArray& out)
{
    BarArray deviation {};
    // Every bar of the loop lies after slot 1, so an empty bar always carries the one before.
    for (int i = kFirstDeviationBar; i <= p; ++i) {
        const float close = slot(bars.adjClose, i);
        float& cell = slot(deviation, i);
        if (close == 0) {
            cell = slot(deviation, i - 1);
            continue;
        }
        const float mean = slot(average13, i);
        const float extreme = mean < close ? slot(bars.adjHigh, i) : slot(bars.adjLow, i);
        statement([&] { cell = toSingle(percentDeviation(extreme, mean)); });
    }
    smoothFromSeedBar(deviation, p, 2, 13, out);
}

void turnoverDeviation(const BarSeries& bars, int p, BarArray& out)
{
    BarArray shortAverage {};
    BarArray longAverage {};
    BarArray deviation {};
    turnoverAverage(bars, 4, p, shortAverage);
    turnoverAverage(bars, 13, p, longAverage);
    shortLongDeviation(shortAverage, longAverage, p, deviation);
    smoothFromSeedBar(deviation, p, 1, 3, out);
}

void averageSpread(const BarSeries& bars, const BarArray& average13, int p, BarArray& out)
{
    BarArray shortAverage {};
    BarArray deviation {};
    volumeWeightedAverage(bars, 4, p, shortAverage);
    shortLongDeviation(shortAverage, average13, p, deviation);
    // The factor is written 2/6 here; the same value as 1/3, evaluated as (x - y) * 2 / 6 + y.
    smoothFromSeedBar(deviation, p, 2, 6, out);
}

void percentRange(const BarSeries& bars, int p, BarArray& out)
{
    constexpr int window = 30;
    for (int i = kFirstPercentRangeBar; i <= p; ++i) {
        const PriceRange range = WindowRange(bars, i - window + 1, i - 1);
        const float close = slot(bars.adjClose, i);
        float& cell = slot(out, i);
        statement([&] {
            cell = toSingle(
                quotient(double(range.high) - close, double(range.high) - range.low) * 100);
        });
    }
}

// The 26-bar average itself is kept in double precision.
void averageDeviation(const BarSeries& bars, int p, BarArray& out)
{
    constexpr int window = 26;
    DoubleSlots average {};
    rollingAverage(
        window, p, [&bars](int bar) { return double(slot(bars.adjClose, bar)); }, unitWeight,
        average);
    for (int i = window + 1; i <= p; ++i) {
        const float close = slot(bars.adjClose, i);
        const double mean = slot(average, i);
        float& cell = slot(out, i);
        statement([&] { cell = toSingle(percentDeviation(close, mean)); });
    }
}

// Ranks count from the lowest close (1 + the number of strictly lower closes), so tied closes
// share the lower rank.
void rankCorrelation(const BarArray& close, int p, BarArray& out)
{
    constexpr int window = 9;
    constexpr double divisor = window * (window * window - 1);
    for (int i = kFirstRankBar; i <= p; ++i) {
        std::array<float, window> closes;
        for (int m = 0; m < window; ++m)
            closes[std::size_t(m)] = slot(close, i - window + 1 + m);
        double squares = 0;
        for (int m = 0; m < window; ++m) {
            int rank = 1;
            for (const float other : closes)
                rank += other < closes[std::size_t(m)] ? 1 : 0;
            const double gap = rank - (m + 1);
            squares += gap * gap;
        }
        float& cell = slot(out, i);
        statement([&] { cell = toSingle((1 - quotient(6 * squares, divisor)) * 100); });
    }
}

void candleVolumeBalance(const BarSeries& bars, int p, BarArray& out)
{
    constexpr int window = 6;
    for (int i = kFirstCandleBar; i <= p; ++i) {
        double rising = 0;
        double other = 0;
        double total = 0;
        for (int j = i - window + 1; j <= i; ++j) {
            const double volume = slot(bars.volume, j);
            if (slot(bars.adjOpen, j) < slot(bars.adjClose, j))
                statement([&] { rising = checked(rising + volume); });
            else
                statement([&] { other = checked(other + volume); });
            statement([&] { total = checked(total + volume); });
        }
        float& cell = slot(out, i);
        statement([&] { cell = toSingle(quotient(rising - other, total) * 100); });
    }
}

} // namespace

void ComputeWeeklyStrategyIndex(const BarSeries& bars, BarArray& index, BarArray& smoothed, int p,
    StrategyComponents* components)
{
    StrategyComponents ownComponents;
    StrategyComponents& c = components ? *components : ownComponents;
    if (components)
        c = StrategyComponents {};
    try {
        relativeStrength(bars.adjClose, p, c.relativeStrength);
        psychologicalLine(bars.adjClose, p, c.psychologicalLine);
        BarArray average13 {};
        volumeWeightedAverage(bars, 13, p, average13);
        extremeDeviation(bars, average13, p, c.extremeDeviation);
        turnoverDeviation(bars, p, c.turnoverDeviation);
        averageSpread(bars, average13, p, c.averageSpread);
        percentRange(bars, p, c.percentRange);
        averageDeviation(bars, p, c.averageDeviation);
        rankCorrelation(bars.adjClose, p, c.rankCorrelation);
        candleVolumeBalance(bars, p, c.candleVolumeBalance);
    } catch (const IndexFault&) {
        return;
    }
    ComposeStrategyIndex(index, smoothed, c, float(p));
}

} // namespace soramina
