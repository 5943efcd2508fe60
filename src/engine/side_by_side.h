#pragma once

#include "engine/bar_array.h"
#include "engine/strategy_components.h"

#include <span>

namespace soramina {

// Exponential smoothings with a convex factor (a / divisor between 0 and 1): y(i) = (x(i) -
// y(i-1)) * a / divisor + y(i-1) for bars seed + 1 .. last, seeded with x(seed); a seed beyond
// the last slot writes nothing. A convex step of finite singles cannot fault. Each step waits
// for the division of the step before, so the engines run several of these chains side by side,
// and beside the composition, instead of one after the other.
struct ConvexSmoothing
{
    const BarArray* source;
    BarArray* out;
    int seed;
    double a;
    double divisor;
};

// The smoothings, advanced bar by bar in increasing order. The constructor writes the seeds (a
// seed before slot 0 is an IndexFault).
class SideBySideSmoothings
{
public:
    explicit SideBySideSmoothings(std::span<const ConvexSmoothing> smoothings);

    // The first bar at which some smoothing takes a step (beyond the slots when none does).
    int firstStep() const { return firstStep_; }
    // Every smoothing seeded before `bar` takes its step at `bar` (a slot).
    void step(int bar);

private:
    std::span<const ConvexSmoothing> smoothings_;
    int firstStep_;
};

// The smoothings up to `last`; one that reaches past the last slot fails there (IndexFault).
void SmoothTogether(std::span<const ConvexSmoothing> smoothings, int last);

// SmoothTogether(smoothings, smoothingLast), then ComposeStrategyIndex, with the smoothings'
// steps done bar by bar beside the composition's when both end at the same bar.
void SmoothAndCompose(std::span<const ConvexSmoothing> smoothings, int smoothingLast,
    BarArray& index, BarArray& smoothed, const StrategyComponents& components, float lastBar);

} // namespace soramina
