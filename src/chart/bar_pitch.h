#pragma once

#include <cstdint>

namespace soramina {

// The largest odd bar pitch up to largestPitch at which at least slotsWanted slots (counted
// with round-half-even) fit into width - offset; 1 when even pitch 3 gives fewer. When no pitch
// up to largestPitch gives fewer slots than wanted, pitch keeps its value, and becomes
// largestPitch where it has none yet (0). Nothing changes when slotsWanted is 0.
void FindBarPitch(
    float width, float offset, int largestPitch, std::int16_t slotsWanted, std::int16_t& pitch);

} // namespace soramina
