#pragma once

#include "data/bar_series.h"

namespace soramina {

// Fills the adjusted prices: the raw prices, with every slot before a split bar divided by
// 1 + split percentage / 100 of each later split up to lastBar (percentages of -100 or less
// are skipped). Returns false, with the adjustment stopped there, when an adjusted price
// would not fit a float.
bool AdjustForSplits(BarSeries& bars);

} // namespace soramina
