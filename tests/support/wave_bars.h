#pragma once

#include "data/price_record.h"

#include <vector>

namespace soramina {

// `count` weekly bars of a swinging market around 20000 with a volume of several hundred
// million: prices that cross their averages, an index that crosses its smoothed copy, advice
// that moves through many cells.
std::vector<PriceRecord> WaveBars(int count);

} // namespace soramina
