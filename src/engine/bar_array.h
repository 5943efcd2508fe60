#pragma once

#include "data/bar_series.h"

namespace soramina {

// A per-bar series of single-precision cells indexed by bar slot (1..300).
// Slot 0 exists so that a read of the bar before slot 1 gives 0; a fresh one is all zeros.
using BarArray = SlotArray<float>;

} // namespace soramina
