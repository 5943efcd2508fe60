#pragma once

#include "data/bar_series.h"
#include "engine/bar_array.h"
#include "engine/strategy_components.h"

namespace soramina {

// The tactics screen's strategy index as of bar p: its own component code (windows from slot 1,
// double-precision window sums, fixed start bars, shared ranks for tied closes) ending in the
// common composition. No bar after p is read. An overflow or division by zero skips only the
// statement it happens in; any other failure ends the run and leaves index and smoothed as they
// were. `components`, when given, receives the component series of the run (after a failed
// run, what it had computed).
void ComputeWeeklyStrategyIndex(const BarSeries& bars, BarArray& index, BarArray& smoothed, int p,
    StrategyComponents* components = nullptr);

} // namespace soramina
