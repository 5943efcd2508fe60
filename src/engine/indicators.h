#pragma once

#include "data/bar_series.h"
#include "engine/bar_array.h"

#include <span>

namespace soramina {

// The component indicators of the strategy index. Each reads the loaded bars (adjusted prices,
// volume, firstBar and lastBar) and fills one caller-owned array, normally a fresh one; cells it
// does not reach keep what they held. Values are evaluated in double precision and stored as
// singles. An overflow or division by zero throws ArithmeticFault and ends the indicator at that
// bar; a slot outside 0..300 throws IndexFault.

// Relative strength index over `window` price changes, from bar firstBar + start - 1.
void RelativeStrength(
    const BarSeries& bars, const BarArray& price, int start, int window, BarArray& out);

// Share of rising transitions among the `window` ending at each bar, from bar start + window
// up to `last`; an unchanged price counts as rising once, directly after a rise.
void PsychologicalLine(const BarArray& price, int start, int window, int last, BarArray& out);

// Volume-weighted moving average of the adjusted close, from bar firstBar + window - 1.
void VolumeWeightedAverage(const BarSeries& bars, int window, BarArray& out);

// Percent deviation of the bar's extreme (the high when the close is above the average, else
// the low) from the average, from bar `start`, skipping bars whose average is 0.
void ExtremeDeviation(const BarSeries& bars, const BarArray& average, int start, BarArray& out);

// y(i) = (x(i) - y(i-1)) * a / (b + 1) + y(i-1), seeded with x at firstBar + position - 1.
void ExponentialSmoothing(
    const BarSeries& bars, const BarArray& source, int position, int a, int b, BarArray& out);

// Smoothed percent deviation of the short from the long average turnover (volume x close).
void TurnoverDeviation(const BarSeries& bars, int shortWindow, int longWindow, BarArray& out);
// The deviation before its smoothing (ExponentialSmoothing with position shortWindow, a 1, b 2).
void TurnoverDeviationUnsmoothed(
    const BarSeries& bars, int shortWindow, int longWindow, BarArray& deviation);

// Smoothed percent deviation of the short from the long volume-weighted average.
void WeightedAverageSpread(const BarSeries& bars, int shortWindow, int longWindow, BarArray& out);

// The deviation before its smoothing (ExponentialSmoothing with position longWindow, a 1,
// b 2), from the two volume-weighted averages.
void WeightedAverageSpreadUnsmoothed(const BarSeries& bars, const BarArray& shortAverage,
    const BarArray& longAverage, int longWindow, BarArray& deviation);

// Where the close stands in the high-low range of the window - 1 bars before it, 0 at the
// top and 100 at the bottom, from bar `window`.
void PercentRange(const BarSeries& bars, int window, BarArray& out);

// Rolling simple average, from bar `window` up to the last slot.
void SimpleAverage(const BarArray& price, int window, BarArray& out);

// Percent deviation of the price from its average, from the first bar with a non-zero raw close
// plus offset - 1. No such bar within the slots is an IndexFault.
void AverageDeviation(const BarSeries& bars, const BarArray& price, const BarArray& average,
    int offset, BarArray& out);

// Rank correlation of price against time over `window` bars (+100 for steady rises), from bar
// `start`; tied prices keep the order RankSort leaves them in.
void RankCorrelation(
    const BarSeries& bars, const BarArray& price, int start, int window, BarArray& out);

// Sorts prices into descending order with the quicksort whose tie order the rank correlation
// depends on; every exchange is made in `times` as well.
void RankSort(std::span<float> prices, std::span<int> times);

// Volume of rising candles less that of the others, as a percentage of the window's volume;
// from bar `start`.
void CandleVolumeBalance(const BarSeries& bars, int start, int window, BarArray& out);

// The parts that the weekly engine computes the same way, for a range of bars at once; bars
// beyond the last slot are left to the caller.

// The change of the price into each bar first..last, split into its rise and its fall (0 for
// the other direction); evaluated in double precision, and as singles when every change is one.
struct PriceChanges
{
    PriceChanges(const BarArray& price, int first, int last);

    SlotArray<double> rises {};
    SlotArray<double> falls {};
    SlotArray<float> singleRises {};
    SlotArray<float> singleFalls {};
    bool allSingles = true;
};

// Rising transitions among the `window` transitions ending at each bar first..last: a rise
// counts, and an unchanged price counts once directly after a rise inside the window.
void RisingTransitionCounts(
    const BarArray& price, int window, int first, int last, SlotArray<int>& counts);

struct WindowExtremes
{
    float high = 0;
    float low = 0;
};

// For each bar i of first..last, the highest adjusted high and the lowest adjusted low of the
// window - 1 bars before it (i - window + 1 .. i - 1), both starting at the high of the first.
void WindowExtremesBefore(
    const BarSeries& bars, int window, int first, int last, SlotArray<WindowExtremes>& extremes);

} // namespace soramina
