// The price record file through the whole load: gap filling, split adjustment, date texts.
// The bytes go straight to the loader's parsing; the file handling is fuzzed with `driver`, the
// engine runs over what a price file loads into with `strategy_index` and `weekly_engine`.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    MarketData market;
    if (LoadFuzzedPriceFile(data, size, market))
        RequireFiniteBars(market.bars);
    return 0;
}
