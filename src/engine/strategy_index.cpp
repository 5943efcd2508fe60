#include "engine/strategy_index.h"

#include "engine/checked_arithmetic.h"
#include "engine/indicators.h"
#include "engine/side_by_side.h"

#include <array>

namespace soramina {

void ComputeStrategyIndex(const BarSeries& bars, BarArray& index, BarArray& smoothed, float lastBar,
    StrategyComponents* components)
{
    StrategyComponents ownComponents;
    StrategyComponents& c = ComponentsOfRun(components, ownComponents);
    BarArray weightedAverage {};
    BarArray extremeDeviation {};
    BarArray turnoverDeviation {};
    BarArray averageSpread {};
    BarArray simpleAverage {};
    const BarArray& close = bars.adjClose;
    const int firstBar = BarNumber(bars.firstBar);
    try {
        EndOnArithmeticFault([&] { RelativeStrength(bars, close, 15, 14, c.relativeStrength); });
        EndOnArithmeticFault(
            [&] { PsychologicalLine(close, 2, 12, BarNumber(bars.lastBar), c.psychologicalLine); });
        bool weightedAverageComplete = false;
        EndOnArithmeticFault([&] {
            VolumeWeightedAverage(bars, 13, weightedAverage);
            weightedAverageComplete = true;
        });
        EndOnArithmeticFault(
            [&] { ExtremeDeviation(bars, weightedAverage, 13, extremeDeviation); });

        // Steps 5 to 7 end in exponential smoothings (seeded at firstBar + position - 1). Their
        // chains of dependent divisions run side by side, and beside the composition's: each
        // step writes only its own array, so the order in which the parts run does not show.
        std::array<ConvexSmoothing, 3> smoothings {};
        std::size_t smoothingCount = 0;
        // Step 5: the extreme deviation, factor 2/13.
        smoothings[smoothingCount++]
            = {&extremeDeviation, &c.extremeDeviation, firstBar + 12, 2, 13};
        // Step 6: the turnover deviation, factor 1/3 from the short window.
        EndOnArithmeticFault([&] {
            TurnoverDeviationUnsmoothed(bars, 4, 13, turnoverDeviation);
            smoothings[smoothingCount++]
                = {&turnoverDeviation, &c.turnoverDeviation, firstBar + 3, 1, 3};
        });
        // Step 7: the average spread, factor 1/3 from the long window. It needs the 13-bar
        // average of step 3 again: the same bars give the same average, or the same fault,
        // which ends step 7 too before it writes anything.
        EndOnArithmeticFault([&] {
            BarArray shortAverage {};
            VolumeWeightedAverage(bars, 4, shortAverage);
            if (!weightedAverageComplete)
                return;
            WeightedAverageSpreadUnsmoothed(bars, shortAverage, weightedAverage, 13, averageSpread);
            smoothings[smoothingCount++] = {&averageSpread, &c.averageSpread, firstBar + 12, 1, 3};
        });

        EndOnArithmeticFault([&] { PercentRange(bars, 30, c.percentRange); });
        EndOnArithmeticFault([&] { SimpleAverage(close, 26, simpleAverage); });
        EndOnArithmeticFault(
            [&] { AverageDeviation(bars, close, simpleAverage, 26, c.averageDeviation); });
        EndOnArithmeticFault([&] { RankCorrelation(bars, close, 9, 9, c.rankCorrelation); });
        EndOnArithmeticFault([&] { CandleVolumeBalance(bars, 6, 6, c.candleVolumeBalance); });
        SmoothAndCompose({smoothings.data(), smoothingCount}, BarNumber(bars.lastBar), index,
            smoothed, c, lastBar);
    } catch (const IndexFault&) {
        return;
    }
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
        EndOnArithmeticFault([&] { VolumeWeightedAverage(bars, window, weightedAverage); });
        EndOnArithmeticFault(
            [&] { ExtremeDeviation(bars, weightedAverage, window, extremeDeviation); });
        EndOnArithmeticFault(
            [&] { ExponentialSmoothing(bars, extremeDeviation, window, 2, smoothingBase, curve); });
    } catch (const IndexFault&) {
        return;
    }
    trend = curve;
}

} // namespace soramina
