/*
 * Runs up to three convex smoothing chains together. The constructor skips any chain seeded past
 * the last slot, writes each seed into its output and keeps each chain's state in parallel arrays.
 * SmoothTogether then steps every chain bar by bar up to the last bar.
 */
#include "engine/side_by_side.h"

#include "engine/checked_arithmetic.h"

#include <algorithm>
#include <cmath>

namespace soramina {

SideBySideSmoothings::SideBySideSmoothings(std::span<const ConvexSmoothing> smoothings)
    : firstStep_(kBarSlots + 1)
{
    if (smoothings.size() > kMaximum)
        throw IndexFault {};
    for (const ConvexSmoothing& s : smoothings) {
        if (s.seed > kBarSlots)
            continue;
        const float seedValue = Slot(*s.source, s.seed);
        Slot(*s.out, s.seed) = seedValue;
        firstStep_ = std::min(firstStep_, s.seed + 1);
        int exponent = 0;
        const std::size_t k = count_++;
        sources_[k] = s.source;
        outs_[k] = s.out;
        seeds_[k] = s.seed;
        factors_[k] = s.a;
        divisors_[k] = s.divisor;
        // frexp returns a mantissa of exactly 0.5 only for powers of two, so with a = 2 and
        // divisor 13 each step divides by 6.5.
        byPowerOfTwo_[k] = s.a >= 1 && std::frexp(s.a, &exponent) == 0.5;
        stepDivisors_[k] = s.divisor / s.a;
        previous_[k] = seedValue;
    }
}

void SmoothTogether(std::span<const ConvexSmoothing> smoothings, int last)
{
    SideBySideSmoothings side(smoothings);
    for (int i = side.firstStep(); i <= std::min(last, kBarSlots); ++i)
        side.step(i);
    // Every bar that fits is written before this fault is raised.
    if (last > kBarSlots && side.firstStep() <= kBarSlots + 1)
        throw IndexFault {};
}

} // namespace soramina
