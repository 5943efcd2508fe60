#include "engine/indicators.h"

#include "engine/checked_arithmetic.h"

#include <array>
#include <tuple>
#include <utility>

namespace soramina {

void RelativeStrength(
    const BarSeries& bars, const BarArray& price, int start, int window, BarArray& out)
{
    const int last = barNumber(bars.lastBar);
    for (int i = barNumber(bars.firstBar) + start - 1; i <= last; ++i) {
        float up = 0;
        float down = 0;
        for (int j = i - window + 1; j <= i; ++j) {
            // Adding 0 leaves a sum unchanged, so each sum takes only its own changes.
            const double change = double(slot(price, j)) - slot(price, j - 1);
            up = toSingle(up + (change > 0 ? change : 0.0));
            down = toSingle(down + (change < 0 ? -change : 0.0));
        }
        float averageUp = toSingle(quotient(up, window));
        const float averageDown = toSingle(quotient(down, window));
        if (averageUp == 0)
            averageUp = 0.000001f;
        slot(out, i) = toSingle(quotient(100, quotient(averageDown, averageUp) + 1));
    }
}

int RisingTransitions(const BarArray& price, int bar, int window)
{
    int count = 0;
    bool afterRise = false;
    for (int j = bar - window + 1; j <= bar; ++j) {
        const float before = slot(price, j - 1);
        const float now = slot(price, j);
        if (before < now) {
            ++count;
            afterRise = true;
        } else if (before > now) {
            afterRise = false;
        } else if (afterRise) {
            ++count;
            afterRise = false;
        }
    }
    return count;
}

void PsychologicalLine(const BarArray& price, int start, int window, int last, BarArray& out)
{
    for (int k = start + window; k <= last; ++k)
        slot(out, k) = toSingle(quotient(RisingTransitions(price, k, window), window) * 100);
}

// Running sums P = sum of close x volume and V = sum of volume are single-precision variables;
// each update is one expression evaluated in double (volume is double, so the products are) and
// rounded once when stored.
void VolumeWeightedAverage(const BarSeries& bars, int window, BarArray& out)
{
    const int first = barNumber(bars.firstBar);
    const int last = barNumber(bars.lastBar);
    if (first - 1 + window > last)
        return;
    float volumeSum = 0;
    float turnoverSum = 0;
    const int seed = first + window - 1;
    for (int j = first; j <= seed; ++j) {
        volumeSum = toSingle(volumeSum + slot(bars.volume, j));
        turnoverSum = toSingle(turnoverSum + double(slot(bars.adjClose, j)) * slot(bars.volume, j));
    }
    slot(out, seed) = toSingle(quotient(turnoverSum, volumeSum));
    for (int j = seed + 1; j <= last; ++j) {
        turnoverSum = toSingle(turnoverSum
            - double(slot(bars.adjClose, j - window)) * slot(bars.volume, j - window)
            + double(slot(bars.adjClose, j)) * slot(bars.volume, j));
        volumeSum = toSingle(volumeSum - slot(bars.volume, j - window) + slot(bars.volume, j));
        slot(out, j) = toSingle(quotient(turnoverSum, volumeSum));
    }
}

void ExtremeDeviation(const BarSeries& bars, const BarArray& average, int start, BarArray& out)
{
    const int last = barNumber(bars.lastBar);
    for (int i = start; i <= last; ++i) {
        const float mean = slot(average, i);
        if (mean == 0)
            continue;
        const float extreme
            = mean < slot(bars.adjClose, i) ? slot(bars.adjHigh, i) : slot(bars.adjLow, i);
        slot(out, i) = toSingle(percentDeviation(extreme, mean));
    }
}

void ExponentialSmoothing(
    const BarSeries& bars, const BarArray& source, int position, int a, int b, BarArray& out)
{
    const int first = barNumber(bars.firstBar);
    if (position + first - 1 > kBarSlots)
        return;
    const int seed = first + position - 1;
    slot(out, seed) = slot(source, seed);
    const int last = barNumber(bars.lastBar);
    for (int i = seed + 1; i <= last; ++i)
        slot(out, i) = toSingle(smoothingStep(slot(source, i), slot(out, i - 1), a, double(b) + 1));
}

namespace {

// Rolling average of volume x adjusted close over windows that start at slot 1; the running
// sum is a single, the turnover of each bar stays double inside the expression.
void turnoverAverage(const BarSeries& bars, int window, int last, BarArray& out)
{
    const auto turnover
        = [&bars](int bar) { return slot(bars.volume, bar) * double(slot(bars.adjClose, bar)); };
    float sum = 0;
    for (int j = 1; j <= window; ++j)
        sum = toSingle(sum + turnover(j));
    slot(out, window) = toSingle(quotient(sum, window));
    for (int i = window + 1; i <= last; ++i) {
        sum = toSingle(sum - turnover(i - window) + turnover(i));
        slot(out, i) = toSingle(quotient(sum, window));
    }
}

// Percent deviation of the short from the long series for bars from `longWindow` on, leaving
// bars without data (raw open and close both 0) and bars with a zero long value at 0.
void shortLongDeviation(const BarSeries& bars, const BarArray& shortSeries,
    const BarArray& longSeries, int longWindow, BarArray& out)
{
    const int last = barNumber(bars.lastBar);
    for (int i = longWindow; i <= last; ++i) {
        if (slot(bars.open, i) == 0 && slot(bars.close, i) == 0)
            continue;
        const float longValue = slot(longSeries, i);
        if (longValue == 0)
            continue;
        slot(out, i) = toSingle(percentDeviation(slot(shortSeries, i), longValue));
    }
}

} // namespace

void TurnoverDeviation(const BarSeries& bars, int shortWindow, int longWindow, BarArray& out)
{
    const int last = barNumber(bars.lastBar);
    BarArray shortAverage {};
    BarArray longAverage {};
    BarArray deviation {};
    turnoverAverage(bars, shortWindow, last, shortAverage);
    turnoverAverage(bars, longWindow, last, longAverage);
    shortLongDeviation(bars, shortAverage, longAverage, longWindow, deviation);
    ExponentialSmoothing(bars, deviation, shortWindow, 1, 2, out);
}

void WeightedAverageSpread(const BarSeries& bars, int shortWindow, int longWindow, BarArray& out)
{
    BarArray shortAverage {};
    BarArray longAverage {};
    BarArray deviation {};
    VolumeWeightedAverage(bars, shortWindow, shortAverage);
    VolumeWeightedAverage(bars, longWindow, longAverage);
    shortLongDeviation(bars, shortAverage, longAverage, longWindow, deviation);
    ExponentialSmoothing(bars, deviation, longWindow, 1, 2, out);
}

PriceRange WindowRange(const BarSeries& bars, int first, int last)
{
    PriceRange range;
    range.high = slot(bars.adjHigh, first);
    range.low = range.high;
    for (int k = first; k <= last; ++k) {
        const float high = slot(bars.adjHigh, k);
        const float low = slot(bars.adjLow, k);
        range.high = high > range.high ? high : range.high;
        range.low = low < range.low ? low : range.low;
    }
    return range;
}

void PercentRange(const BarSeries& bars, int window, BarArray& out)
{
    const int last = barNumber(bars.lastBar);
    for (int i = window; i <= last; ++i) {
        const PriceRange range = WindowRange(bars, i - window + 1, i - 1);
        const double span = double(range.high) - range.low;
        if (span != 0)
            slot(out, i)
                = toSingle(quotient(double(range.high) - slot(bars.adjClose, i), span) * 100);
    }
}

void SimpleAverage(const BarArray& price, int window, BarArray& out)
{
    float sum = 0;
    for (int j = 1; j <= window; ++j)
        sum = toSingle(sum + double(slot(price, j)));
    slot(out, window) = toSingle(quotient(sum, window));
    for (int j = window + 1; j <= kBarSlots; ++j) {
        sum = toSingle(double(sum) - slot(price, j - window) + slot(price, j));
        slot(out, j) = toSingle(quotient(sum, window));
    }
}

void AverageDeviation(const BarSeries& bars, const BarArray& price, const BarArray& average,
    int offset, BarArray& out)
{
    int first = 1;
    while (slot(bars.close, first) == 0)
        ++first;
    const int last = barNumber(bars.lastBar);
    for (int i = first + offset - 1; i <= last; ++i)
        slot(out, i) = toSingle(percentDeviation(slot(price, i), slot(average, i)));
}

void RankSort(std::span<float> prices, std::span<int> times)
{
    // Positions are counted from 1 as the pivot choice depends on them.
    const auto price = [&prices](int position) -> float& {
        if (position < 1 || position > int(prices.size()))
            throw IndexFault {};
        return prices[std::size_t(position - 1)];
    };
    const auto exchange = [&](int a, int b) {
        std::swap(price(a), price(b));
        std::swap(times[std::size_t(a - 1)], times[std::size_t(b - 1)]);
    };
    std::array<std::pair<int, int>, kBarSlots + 2> stack;
    std::size_t pending = 0;
    int left = 1;
    int right = int(prices.size());
    if (right < 1)
        return;
    for (;;) {
        int i = left;
        int j = right;
        // (left + right) / 2 rounded half to even.
        const int sum = left + right;
        const int middle = sum % 2 == 0 || (sum / 2) % 2 == 0 ? sum / 2 : sum / 2 + 1;
        const float pivot = price(middle);
        for (;;) {
            while (price(i) > pivot)
                ++i;
            while (price(j) < pivot)
                --j;
            if (i >= j)
                break;
            exchange(i, j);
            ++i;
            --j;
        }
        if (i == j) {
            ++i;
            --j;
        }
        if (left < j) {
            if (i < right) {
                if (pending == stack.size())
                    throw IndexFault {};
                stack[pending++] = {left, j};
                left = i;
            } else {
                right = j;
            }
        } else if (i < right) {
            left = i;
        } else {
            if (pending == 0)
                return;
            std::tie(left, right) = stack[--pending];
        }
    }
}

void RankCorrelation(
    const BarSeries& bars, const BarArray& price, int start, int window, BarArray& out)
{
    if (window < 1 || window > kBarSlots)
        throw IndexFault {};
    const int last = barNumber(bars.lastBar);
    if (start > last)
        return;
    const auto n = std::size_t(window);
    // The window's prices from the oldest, how many prices of the window are higher than each,
    // and how many pairs of equal prices it holds; both counts follow the window as it slides.
    std::array<float, kBarSlots> prices;
    std::array<int, kBarSlots> higher;
    int equalPairs = 0;
    for (std::size_t k = 0; k < n; ++k) {
        prices[k] = slot(price, start - window + 1 + int(k));
        higher[k] = 0;
        for (std::size_t m = 0; m < k; ++m) {
            higher[k] += prices[m] > prices[k] ? 1 : 0;
            higher[m] += prices[k] > prices[m] ? 1 : 0;
            equalPairs += prices[m] == prices[k] ? 1 : 0;
        }
    }
    std::array<float, kBarSlots> sortedPrices;
    std::array<int, kBarSlots> times;
    const double divisor = double(window) * (double(window) * window - 1);
    for (int i = start; i <= last; ++i) {
        if (i > start) {
            const float leaving = prices[0];
            const float entering = slot(price, i);
            int enteringHigher = 0;
            for (std::size_t k = 1; k < n; ++k) {
                higher[k] += (entering > prices[k] ? 1 : 0) - (leaving > prices[k] ? 1 : 0);
                equalPairs += (entering == prices[k] ? 1 : 0) - (leaving == prices[k] ? 1 : 0);
                enteringHigher += prices[k] > entering ? 1 : 0;
                prices[k - 1] = prices[k];
                higher[k - 1] = higher[k];
            }
            prices[n - 1] = entering;
            higher[n - 1] = enteringHigher;
        }
        // Sum of (time number - price rank)^2, small whole numbers exact in a single whatever
        // the order of adding. With distinct prices every correct sort gives the ranks 1 +
        // higher; tied prices keep the order RankSort leaves them in.
        float squares = 0;
        if (equalPairs == 0) {
            int sum = 0;
            for (std::size_t k = 0; k < n; ++k) {
                const int gap = int(k) - higher[k];
                sum += gap * gap;
            }
            squares = float(sum);
        } else {
            const std::span<float> sorted(sortedPrices.data(), n);
            const std::span<int> sortedTimes(times.data(), n);
            for (std::size_t k = 0; k < n; ++k) {
                sorted[k] = prices[k];
                sortedTimes[k] = int(k) + 1;
            }
            RankSort(sorted, sortedTimes);
            // Position k now holds the k-th highest price, sortedTimes[k] its time number.
            for (std::size_t k = 0; k < n; ++k) {
                const double gap = sortedTimes[k] - (double(k) + 1);
                squares = toSingle(squares + gap * gap);
            }
        }
        slot(out, i) = toSingle(-(1 - quotient(6 * double(squares), divisor)) * 100);
    }
}

void CandleVolumeBalance(const BarSeries& bars, int start, int window, BarArray& out)
{
    const int last = barNumber(bars.lastBar);
    for (int i = start; i <= last; ++i) {
        double rising = 0;
        double other = 0;
        double total = 0;
        for (int j = i - window + 1; j <= i; ++j) {
            const double volume = slot(bars.volume, j);
            if (slot(bars.adjOpen, j) < slot(bars.adjClose, j))
                rising = checked(rising + volume);
            else
                other = checked(other + volume);
            total = checked(total + volume);
        }
        slot(out, i) = toSingle(quotient(rising - other, total) * 100);
    }
}

} // namespace soramina
