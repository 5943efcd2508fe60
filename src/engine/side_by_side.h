#pragma once

#include "engine/bar_array.h"
#include "engine/strategy_components.h"

#include <array>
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

// Up to three smoothings, advanced bar by bar in increasing order. The constructor writes the
// seeds (a seed before slot 0 is an IndexFault).
class SideBySideSmoothings
{
public:
    static constexpr std::size_t kMaximum = 3;

    explicit SideBySideSmoothings(std::span<const ConvexSmoothing> smoothings);

    // The first bar at which some smoothing takes a step (beyond the slots when none does).
    int firstStep() const { return firstStep_; }

    // Every smoothing seeded before `bar` takes its step at `bar` (a slot). Each smoothing keeps
    // its last value at hand, so its chain does not wait for a store and a load.
    void step(int bar)
    {
        for (std::size_t k = 0; k < kMaximum; ++k) {
            if (k >= count_ || bar <= seeds_[k])
                continue;
            const double previous = previous_[k];
            const double change = double((*sources_[k])[std::size_t(bar)]) - previous;
            const float value = static_cast<float>(
                (byPowerOfTwo_[k] ? change / stepDivisors_[k] : change * factors_[k] / divisors_[k])
                + previous);
            (*outs_[k])[std::size_t(bar)] = value;
            previous_[k] = value;
        }
    }

private:
    std::size_t count_ = 0;
    int firstStep_;
    std::array<const BarArray*, kMaximum> sources_ {};
    std::array<BarArray*, kMaximum> outs_ {};
    std::array<int, kMaximum> seeds_ {};
    std::array<double, kMaximum> factors_ {};
    std::array<double, kMaximum> divisors_ {};
    // With a power of two as a, (x - y) * a / divisor is the same number as (x - y) / (divisor
    // / a): the scaling is exact and both divisions round the same quotient; one operation less
    // waits in the chain.
    std::array<bool, kMaximum> byPowerOfTwo_ {};
    std::array<double, kMaximum> stepDivisors_ {};
    std::array<double, kMaximum> previous_ {};
};

// The smoothings up to `last`; one that reaches past the last slot fails there (IndexFault).
void SmoothTogether(std::span<const ConvexSmoothing> smoothings, int last);

// SmoothTogether(smoothings, smoothingLast), then ComposeStrategyIndex, with the smoothings'
// steps done bar by bar beside the composition's when both end at the same bar.
void SmoothAndCompose(std::span<const ConvexSmoothing> smoothings, int smoothingLast,
    BarArray& index, BarArray& smoothed, const StrategyComponents& components, float lastBar);

} // namespace soramina
