/*
 * Maps component numbers to their series, and chooses which components an engine run fills.
 */
#include "engine/strategy_components.h"

#include "engine/checked_arithmetic.h"

namespace soramina {

const BarArray& StrategyComponents::component(int number) const
{
    switch (number) {
    case 1:
        return extremeDeviation;
    case 2:
        return turnoverDeviation;
    case 3:
        return averageSpread;
    case 4:
        return rankCorrelation;
    case 5:
        return relativeStrength;
    case 6:
        return psychologicalLine;
    case 7:
        return candleVolumeBalance;
    case 8:
        return percentRange;
    case 9:
        return averageDeviation;
    default:
        // Any number outside 1..9, including 0, raises IndexFault, which the engines catch to end
        // the run.
        throw IndexFault {};
    }
}

StrategyComponents& ComponentsOfRun(StrategyComponents* given, StrategyComponents& own)
{
    if (!given)
        return own;
    *given = StrategyComponents {};
    return *given;
}

} // namespace soramina
