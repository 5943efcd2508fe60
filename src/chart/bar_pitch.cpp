#include "chart/bar_pitch.h"

#include <cmath>

namespace soramina {

void FindBarPitch(
    float width, float offset, int largestPitch, std::int16_t slotsWanted, std::int16_t& pitch)
{
    if (slotsWanted == 0)
        return;
    const double span = double(width) - double(offset);
    int largestTried = 0;
    for (int p = 3; p <= largestPitch; p += 2) {
        if (std::nearbyint(span / p) < slotsWanted) {
            pitch = std::int16_t(p - 2);
            return;
        }
        largestTried = p;
    }
    // A chart so wide that even the largest pitch leaves room for more slots than wanted.
    if (pitch == 0 && largestTried > 0)
        pitch = std::int16_t(largestTried);
}

} // namespace soramina
