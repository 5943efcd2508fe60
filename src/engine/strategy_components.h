#pragma once

#include "engine/bar_array.h"

namespace soramina {

// The nine component series of the strategy index, numbered as they are scored.
struct StrategyComponents
{
    BarArray extremeDeviation {}; // 1: smoothed deviation of the extreme from the 13-bar average
    BarArray turnoverDeviation {}; // 2
    BarArray averageSpread {}; // 3: short against long volume-weighted average
    BarArray rankCorrelation {}; // 4
    BarArray relativeStrength {}; // 5
    BarArray psychologicalLine {}; // 6
    BarArray candleVolumeBalance {}; // 7
    BarArray percentRange {}; // 8
    BarArray averageDeviation {}; // 9: close against its 26-bar average

    static constexpr int kCount = 9;
    // Component `number` (1..9).
    const BarArray& component(int number) const;
};

// The components an engine run fills: the caller's, cleared, when given; else `own`.
StrategyComponents& ComponentsOfRun(StrategyComponents* given, StrategyComponents& own);

} // namespace soramina
