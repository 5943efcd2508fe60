#include "engine/strategy_index.h"

#include "engine/checked_arithmetic.h"
#include "engine/indicators.h"

namespace soramina {

void ComputeStrategyIndex(const BarSeries& bars, BarArray& index, BarArray& smoothed, float lastBar,
    StrategyComponents* components)
{
    StrategyComponents ownComponents;
    StrategyComponents& c = components ? *components : ownComponents;
    if (components)
        c = StrategyComponents {};
    BarArray weightedAverage {};
    BarArray extremeDeviation {};
    BarArray simpleAverage {};
    const BarArray& close = bars.adjClose;
    try {
        endOnArithmeticFault([&] { RelativeStrength(bars, close, 15, 14, c.relativeStrength); });
        endOnArithmeticFault(
            [&] { PsychologicalLine(close, 2, 12, barNumber(bars.lastBar), c.psychologicalLine); });
        endOnArithmeticFault([&] { VolumeWeightedAverage(bars, 13, weightedAverage); });
        endOnArithmeticFault(
            [&] { ExtremeDeviation(bars, weightedAverage, 13, extremeDeviation); });
        endOnArithmeticFault(
            [&] { ExponentialSmoothing(bars, extremeDeviation, 13, 2, 12, c.extremeDeviation); });
        endOnArithmeticFault([&] { TurnoverDeviation(bars, 4, 13, c.turnoverDeviation); });
        endOnArithmeticFault([&] { WeightedAverageSpread(bars, 4, 13, c.averageSpread); });
        endOnArithmeticFault([&] { PercentRange(bars, 30, c.percentRange); });
        endOnArithmeticFault([&] { SimpleAverage(close, 26, simpleAverage); });
        endOnArithmeticFault(
            [&] { AverageDeviation(bars, close, simpleAverage, 26, c.averageDeviation); });
        endOnArithmeticFault([&] { RankCorrelation(bars, close, 9, 9, c.rankCorrelation); });
        endOnArithmeticFault([&] { CandleVolumeBalance(bars, 6, 6, c.candleVolumeBalance); });
    } catch (const IndexFault&) {
        return;
    }
    ComposeStrategyIndex(index, smoothed, c, lastBar);
}

void ComputeMajorTrendCurve(const BarSeries& bars, BarArray& trend, int window, int smoothingBase)
{
    if (window == 0)
        window = 50;
    if (smoothingBase == 0)
        smoothingBase = 12;
    BarArray weightedAverage {};
    BarArray extremeDeviation {};
    BarArray curve {};
    try {
        endOnArithmeticFault([&] { VolumeWeightedAverage(bars, window, weightedAverage); });
        endOnArithmeticFault(
            [&] { ExtremeDeviation(bars, weightedAverage, window, extremeDeviation); });
        endOnArithmeticFault(
            [&] { ExponentialSmoothing(bars, extremeDeviation, window, 2, smoothingBase, curve); });
    } catch (const IndexFault&) {
        return;
    }
    trend = curve;
}

} // namespace soramina
