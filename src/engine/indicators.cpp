#include "engine/indicators.h"

#include "engine/checked_arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace soramina {

PriceChanges::PriceChanges(const BarArray& price, int first, int last)
{
    for (int j = first; j <= std::min(last, kBarSlots); ++j) {
        const double change = double(Slot(price, j)) - Slot(price, j - 1);
        // Adding 0 leaves a sum unchanged, so each sum can take every bar's part.
        const auto s = std::size_t(j);
        const double fall = -change;
        rises[s] = change > 0 ? change : 0.0;
        falls[s] = fall > 0 ? fall : 0.0;
        singleRises[s] = static_cast<float>(rises[s]);
        singleFalls[s] = static_cast<float>(falls[s]);
        allSingles &= (double(singleRises[s]) == rises[s]) & (double(singleFalls[s]) == falls[s]);
    }
}

void RelativeStrength(
    const BarSeries& bars, const BarArray& price, int start, int window, BarArray& out)
{
    const int first = BarNumber(bars.firstBar) + start - 1;
    const int last = BarNumber(bars.lastBar);
    if (first > last)
        return;
    const PriceChanges changes(price, first - window + 1, last);
    for (int i = first; i <= last; ++i) {
        if (i > kBarSlots)
            throw IndexFault {};
        // The sums are singles, each addition rounded. A double sum of two singles rounded to a
        // single is the single sum, so when every change is itself a single the sums run in
        // single arithmetic; a sum past the largest single then overflows to infinity and stays.
        float up = 0;
        float down = 0;
        if (changes.allSingles) {
            for (int j = i - window + 1; j <= i; ++j) {
                up += changes.singleRises[std::size_t(j)];
                down += changes.singleFalls[std::size_t(j)];
            }
            if (std::isinf(up) || std::isinf(down))
                throw ArithmeticFault {};
        } else {
            for (int j = i - window + 1; j <= i; ++j) {
                up = ToSingle(up + changes.rises[std::size_t(j)]);
                down = ToSingle(down + changes.falls[std::size_t(j)]);
            }
        }
        float averageUp = ToSingle(Quotient(up, window));
        const float averageDown = ToSingle(Quotient(down, window));
        if (averageUp == 0)
            averageUp = 0.000001f;
        out[std::size_t(i)] = ToSingle(Quotient(100, Quotient(averageDown, averageUp) + 1));
    }
}

void RisingTransitionCounts(
    const BarArray& price, int window, int first, int last, SlotArray<int>& counts)
{
    last = std::min(last, kBarSlots);
    if (first > last)
        return;
    // rise[j] and carry[j] describe the transition into bar j: a rise, or an unchanged price
    // right after a rise (which counts only when that rise lies inside the window too).
    SlotArray<int> rise {};
    SlotArray<int> carry {};
    const auto transition = [&](int j) {
        const float before = Slot(price, j - 1);
        const float now = Slot(price, j);
        Slot(rise, j) = before < now ? 1 : 0;
        Slot(carry, j) = before == now && rise[std::size_t(j - 1)] ? 1 : 0;
    };
    int risesInWindow = 0;
    int carriesInWindow = 0;
    for (int j = first - window + 1; j <= first; ++j) {
        transition(j);
        risesInWindow += rise[std::size_t(j)];
        if (j > first - window + 1)
            carriesInWindow += carry[std::size_t(j)];
    }
    Slot(counts, first) = risesInWindow + carriesInWindow;
    for (int k = first + 1; k <= last; ++k) {
        transition(k);
        const int leaving = k - window;
        risesInWindow += rise[std::size_t(k)] - rise[std::size_t(leaving)];
        if (window >= 2)
            carriesInWindow += carry[std::size_t(k)] - carry[std::size_t(leaving + 1)];
        counts[std::size_t(k)] = risesInWindow + carriesInWindow;
    }
}

void PsychologicalLine(const BarArray& price, int start, int window, int last, BarArray& out)
{
    SlotArray<int> rising {};
    RisingTransitionCounts(price, window, start + window, last, rising);
    for (int k = start + window; k <= last; ++k)
        Slot(out, k) = ToSingle(Quotient(Slot(rising, k), window) * 100);
}

// Running sums P = sum of close x volume and V = sum of volume are single-precision variables;
// each update is one expression evaluated in double (volume is double, so the products are) and
// rounded once when stored.
void VolumeWeightedAverage(const BarSeries& bars, int window, BarArray& out)
{
    const int first = BarNumber(bars.firstBar);
    const int last = BarNumber(bars.lastBar);
    if (first - 1 + window > last)
        return;
    float volumeSum = 0;
    float turnoverSum = 0;
    const int seed = first + window - 1;
    for (int j = first; j <= seed; ++j) {
        volumeSum = ToSingle(volumeSum + Slot(bars.volume, j));
        turnoverSum = ToSingle(turnoverSum + double(Slot(bars.adjClose, j)) * Slot(bars.volume, j));
    }
    Slot(out, seed) = ToSingle(Quotient(turnoverSum, volumeSum));
    for (int j = seed + 1; j <= last; ++j) {
        turnoverSum = ToSingle(turnoverSum
            - double(Slot(bars.adjClose, j - window)) * Slot(bars.volume, j - window)
            + double(Slot(bars.adjClose, j)) * Slot(bars.volume, j));
        volumeSum = ToSingle(volumeSum - Slot(bars.volume, j - window) + Slot(bars.volume, j));
        Slot(out, j) = ToSingle(Quotient(turnoverSum, volumeSum));
    }
}

void ExtremeDeviation(const BarSeries& bars, const BarArray& average, int start, BarArray& out)
{
    const int last = BarNumber(bars.lastBar);
    for (int i = start; i <= last; ++i) {
        const float mean = Slot(average, i);
        if (mean == 0)
            continue;
        const float extreme
            = mean < Slot(bars.adjClose, i) ? Slot(bars.adjHigh, i) : Slot(bars.adjLow, i);
        Slot(out, i) = ToSingle(PercentDeviation(extreme, mean));
    }
}

void ExponentialSmoothing(
    const BarSeries& bars, const BarArray& source, int position, int a, int b, BarArray& out)
{
    const int first = BarNumber(bars.firstBar);
    if (position + first - 1 > kBarSlots)
        return;
    const int seed = first + position - 1;
    Slot(out, seed) = Slot(source, seed);
    const int last = BarNumber(bars.lastBar);
    for (int i = seed + 1; i <= last; ++i)
        Slot(out, i) = ToSingle(SmoothingStep(Slot(source, i), Slot(out, i - 1), a, double(b) + 1));
}

namespace {

// Rolling averages of volume x adjusted close over two windows that start at slot 1, run side
// by side; each running sum is a single, the turnover of a bar stays double inside the
// expression. The first window is summed whatever the last bar.
void TurnoverAverages(const BarSeries& bars, int shortWindow, int longWindow, int last,
    BarArray& shortAverage, BarArray& longAverage)
{
    const auto turnover
        = [&bars](int bar) { return Slot(bars.volume, bar) * double(Slot(bars.adjClose, bar)); };
    const auto advance = [&](float& sum, int window, BarArray& out, int j, double entering) {
        if (j <= window) {
            sum = ToSingle(sum + entering);
            if (j == window)
                Slot(out, j) = ToSingle(Quotient(sum, window));
        } else if (j <= last) {
            sum = ToSingle(sum - turnover(j - window) + entering);
            Slot(out, j) = ToSingle(Quotient(sum, window));
        }
    };
    float shortSum = 0;
    float longSum = 0;
    const int end = std::max({shortWindow, longWindow, last});
    for (int j = 1; j <= end; ++j) {
        const double entering = turnover(j);
        advance(shortSum, shortWindow, shortAverage, j, entering);
        advance(longSum, longWindow, longAverage, j, entering);
    }
}

// Percent deviation of the short from the long series for bars from `longWindow` on, leaving
// bars without data (raw open and close both 0) and bars with a zero long value at 0.
void ShortLongDeviation(const BarSeries& bars, const BarArray& shortSeries,
    const BarArray& longSeries, int longWindow, BarArray& out)
{
    const int last = BarNumber(bars.lastBar);
    for (int i = longWindow; i <= last; ++i) {
        if (Slot(bars.open, i) == 0 && Slot(bars.close, i) == 0)
            continue;
        const float longValue = Slot(longSeries, i);
        if (longValue == 0)
            continue;
        Slot(out, i) = ToSingle(PercentDeviation(Slot(shortSeries, i), longValue));
    }
}

} // namespace

void TurnoverDeviationUnsmoothed(
    const BarSeries& bars, int shortWindow, int longWindow, BarArray& deviation)
{
    const int last = BarNumber(bars.lastBar);
    BarArray shortAverage {};
    BarArray longAverage {};
    TurnoverAverages(bars, shortWindow, longWindow, last, shortAverage, longAverage);
    ShortLongDeviation(bars, shortAverage, longAverage, longWindow, deviation);
}

void TurnoverDeviation(const BarSeries& bars, int shortWindow, int longWindow, BarArray& out)
{
    BarArray deviation {};
    TurnoverDeviationUnsmoothed(bars, shortWindow, longWindow, deviation);
    ExponentialSmoothing(bars, deviation, shortWindow, 1, 2, out);
}

void WeightedAverageSpreadUnsmoothed(const BarSeries& bars, const BarArray& shortAverage,
    const BarArray& longAverage, int longWindow, BarArray& deviation)
{
    ShortLongDeviation(bars, shortAverage, longAverage, longWindow, deviation);
}

void WeightedAverageSpread(const BarSeries& bars, int shortWindow, int longWindow, BarArray& out)
{
    BarArray shortAverage {};
    BarArray longAverage {};
    BarArray deviation {};
    VolumeWeightedAverage(bars, shortWindow, shortAverage);
    VolumeWeightedAverage(bars, longWindow, longAverage);
    WeightedAverageSpreadUnsmoothed(bars, shortAverage, longAverage, longWindow, deviation);
    ExponentialSmoothing(bars, deviation, longWindow, 1, 2, out);
}

void WindowExtremesBefore(
    const BarSeries& bars, int window, int first, int last, SlotArray<WindowExtremes>& extremes)
{
    last = std::min(last, kBarSlots);
    if (first > last)
        return;
    // Highest high and lowest low of windows of `span` bars: in blocks of `span` bars from the
    // first window's start, the extremes from each bar to its block's end and from its block's
    // start to the bar; a window spans at most two blocks. Max and min are exact, so this is
    // the same as scanning each window.
    const int span = window - 1;
    const int base = first - window + 1;
    SlotArray<float> highToEnd {};
    SlotArray<float> highFromStart {};
    SlotArray<float> lowToEnd {};
    SlotArray<float> lowFromStart {};
    const int count = last - base; // bars base .. last - 1
    if (span > 0) {
        for (int t = 0; t < count; ++t) {
            const float high = Slot(bars.adjHigh, base + t);
            const float low = Slot(bars.adjLow, base + t);
            const bool blockStart = t % span == 0;
            highFromStart[std::size_t(t)] = blockStart || high > highFromStart[std::size_t(t - 1)]
                ? high
                : highFromStart[std::size_t(t - 1)];
            lowFromStart[std::size_t(t)] = blockStart || low < lowFromStart[std::size_t(t - 1)]
                ? low
                : lowFromStart[std::size_t(t - 1)];
        }
        for (int t = count - 1; t >= 0; --t) {
            const float high = bars.adjHigh[std::size_t(base + t)];
            const float low = bars.adjLow[std::size_t(base + t)];
            const bool blockEnd = t == count - 1 || (t + 1) % span == 0;
            highToEnd[std::size_t(t)] = blockEnd || high > highToEnd[std::size_t(t + 1)]
                ? high
                : highToEnd[std::size_t(t + 1)];
            lowToEnd[std::size_t(t)] = blockEnd || low < lowToEnd[std::size_t(t + 1)]
                ? low
                : lowToEnd[std::size_t(t + 1)];
        }
    }
    for (int i = first; i <= last; ++i) {
        const int from = i - window + 1 - base;
        const float firstHigh = Slot(bars.adjHigh, i - window + 1);
        WindowExtremes& e = Slot(extremes, i);
        if (span == 0) {
            e.high = e.low = firstHigh;
            continue;
        }
        const auto to = std::size_t(from + span - 1);
        const float high = highToEnd[std::size_t(from)];
        const float highEnd = highFromStart[to];
        e.high = highEnd > high ? highEnd : high;
        const float low = lowToEnd[std::size_t(from)];
        const float lowEnd = lowFromStart[to];
        const float lowest = lowEnd < low ? lowEnd : low;
        e.low = lowest < firstHigh ? lowest : firstHigh;
    }
}

void PercentRange(const BarSeries& bars, int window, BarArray& out)
{
    const int last = BarNumber(bars.lastBar);
    SlotArray<WindowExtremes> extremes {};
    WindowExtremesBefore(bars, window, window, last, extremes);
    for (int i = window; i <= last; ++i) {
        const WindowExtremes& range = Slot(extremes, i);
        const double span = double(range.high) - range.low;
        if (span != 0)
            Slot(out, i)
                = ToSingle(Quotient(double(range.high) - Slot(bars.adjClose, i), span) * 100);
    }
}

void SimpleAverage(const BarArray& price, int window, BarArray& out)
{
    float sum = 0;
    for (int j = 1; j <= window; ++j)
        sum = ToSingle(sum + double(Slot(price, j)));
    Slot(out, window) = ToSingle(Quotient(sum, window));
    for (int j = window + 1; j <= kBarSlots; ++j) {
        sum = ToSingle(double(sum) - Slot(price, j - window) + Slot(price, j));
        Slot(out, j) = ToSingle(Quotient(sum, window));
    }
}

void AverageDeviation(const BarSeries& bars, const BarArray& price, const BarArray& average,
    int offset, BarArray& out)
{
    int first = 1;
    while (Slot(bars.close, first) == 0)
        ++first;
    const int last = BarNumber(bars.lastBar);
    for (int i = first + offset - 1; i <= last; ++i)
        Slot(out, i) = ToSingle(PercentDeviation(Slot(price, i), Slot(average, i)));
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
    struct Range
    {
        int left;
        int right;
    };
    std::array<Range, kBarSlots + 2> stack;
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
                stack[pending++] = Range {left, j};
                left = i;
            } else {
                right = j;
            }
        } else if (i < right) {
            left = i;
        } else {
            if (pending == 0)
                return;
            --pending;
            left = stack[pending].left;
            right = stack[pending].right;
        }
    }
}

namespace {

// The rank correlation with the window's prices, how many prices of the window are higher than
// each and how many pairs of equal prices it holds following the window as it slides. `Fixed`
// is the window length when it is known at compile time (0: `window`).
template <std::size_t Fixed>
void SlidingRankCorrelation(const BarArray& price, int start, int window, int last, BarArray& out)
{
    const std::size_t n = Fixed ? Fixed : std::size_t(window);
    std::array<float, Fixed ? Fixed : kBarSlots> prices;
    std::array<int, Fixed ? Fixed : kBarSlots> higher;
    int equalPairs = 0;
    for (std::size_t k = 0; k < n; ++k) {
        prices[k] = Slot(price, start - int(n) + 1 + int(k));
        higher[k] = 0;
        for (std::size_t m = 0; m < k; ++m) {
            higher[k] += prices[m] > prices[k] ? 1 : 0;
            higher[m] += prices[k] > prices[m] ? 1 : 0;
            equalPairs += prices[m] == prices[k] ? 1 : 0;
        }
    }
    std::array<float, Fixed ? Fixed : kBarSlots> sortedPrices;
    std::array<int, Fixed ? Fixed : kBarSlots> times;
    const double divisor = double(n) * (double(n) * double(n) - 1);
    for (int i = start; i <= last; ++i) {
        if (i > start) {
            const float leaving = prices[0];
            const float entering = Slot(price, i);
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
                squares = ToSingle(squares + gap * gap);
            }
        }
        Slot(out, i) = ToSingle(-(1 - Quotient(6 * double(squares), divisor)) * 100);
    }
}

} // namespace

void RankCorrelation(
    const BarSeries& bars, const BarArray& price, int start, int window, BarArray& out)
{
    if (window < 1 || window > kBarSlots)
        throw IndexFault {};
    const int last = BarNumber(bars.lastBar);
    if (start > last)
        return;
    // The engine's nine-bar window is unrolled.
    if (window == 9)
        SlidingRankCorrelation<9>(price, start, window, last, out);
    else
        SlidingRankCorrelation<0>(price, start, window, last, out);
}

void CandleVolumeBalance(const BarSeries& bars, int start, int window, BarArray& out)
{
    const int last = BarNumber(bars.lastBar);
    for (int i = start; i <= last; ++i) {
        double rising = 0;
        double other = 0;
        double total = 0;
        for (int j = i - window + 1; j <= i; ++j) {
            // The volume times 1 or 0: adding a zero leaves the other sum as it is. A sum that
            // overflows stays beyond the doubles, so one check after the window finds the fault
            // of this bar.
            const double volume = Slot(bars.volume, j);
            const double up = double(Slot(bars.adjOpen, j) < Slot(bars.adjClose, j));
            rising += volume * up;
            other += volume * (1 - up);
            total += volume;
        }
        Checked(rising);
        Checked(other);
        Slot(out, i) = ToSingle(Quotient(rising - other, Checked(total)) * 100);
    }
}

} // namespace soramina
