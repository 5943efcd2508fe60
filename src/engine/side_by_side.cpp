#include "engine/side_by_side.h"

#include "engine/checked_arithmetic.h"

#include <algorithm>

namespace soramina {

SideBySideSmoothings::SideBySideSmoothings(std::span<const ConvexSmoothing> smoothings)
    : smoothings_(smoothings)
    , firstStep_(kBarSlots + 1)
{
    for (const ConvexSmoothing& s : smoothings_) {
        if (s.seed <= kBarSlots) {
            slot(*s.out, s.seed) = slot(*s.source, s.seed);
            firstStep_ = std::min(firstStep_, s.seed + 1);
        }
    }
}

void SideBySideSmoothings::step(int bar)
{
    const auto i = std::size_t(bar);
    for (const ConvexSmoothing& s : smoothings_) {
        if (bar <= s.seed)
            continue;
        const double previous = (*s.out)[i - 1];
        (*s.out)[i]
            = static_cast<float>((double((*s.source)[i]) - previous) * s.a / s.divisor + previous);
    }
}

void SmoothTogether(std::span<const ConvexSmoothing> smoothings, int last)
{
    SideBySideSmoothings side(smoothings);
    for (int i = side.firstStep(); i <= std::min(last, kBarSlots); ++i)
        side.step(i);
    if (last > kBarSlots && side.firstStep() <= kBarSlots + 1)
        throw IndexFault {};
}

} // namespace soramina
