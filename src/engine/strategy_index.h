#pragma once

#include "data/bar_series.h"
#include "engine/bar_array.h"
#include "engine/strategy_components.h"

namespace soramina {

// The first bar at which a strategy index, the main screen's and the tactics screen's weekly one
// alike, is averaged from the component scores (the percent range needs the 30 bars before
// it). Before it the index and its smoothed copy hold the value the composition starts from
// (100), a placeholder that says nothing about the market; the charts draw from this bar on.
inline constexpr int kFirstIndexBar = 31;

// The strategy index (0..100, meaningful from kFirstIndexBar; earlier bars hold 100), its copy
// smoothed with the factor 1/3, and the major trend curve (a percentage around 0).
struct StrategyIndexSeries
{
    BarArray index {};
    BarArray smoothed {};
    BarArray trend {};
};

// Computes the nine components from the bars and composes them. Each component step is
// protected on its own: an overflow or division by zero ends that step and the run goes on.
// Any other failure (a slot outside the series) ends the run and leaves index and smoothed as
// they were. `components`, when given, receives the component series of the run (after a
// failed run, what it had computed).
void ComputeStrategyIndex(const BarSeries& bars, BarArray& index, BarArray& smoothed, float lastBar,
    StrategyComponents* components = nullptr);

// Scores the nine components by their band tables for bars up to lastBar, averages them from
// kFirstIndexBar on, smooths and inverts. Both outputs are cleared first.
void ComposeStrategyIndex(
    BarArray& index, BarArray& smoothed, const StrategyComponents& components, float lastBar);

// Smoothed deviation of each bar's extreme from its `window`-bar volume-weighted average; a
// window or smoothing base of 0 takes its default. A failed run leaves `trend` as it was.
void ComputeMajorTrendCurve(
    const BarSeries& bars, BarArray& trend, int window = 50, int smoothingBase = 12);

} // namespace soramina
