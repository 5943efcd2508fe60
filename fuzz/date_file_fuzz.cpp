// The weekly date file, and the date texts the screens print for whichever bar is the last.
// The bytes go straight to the loader's parsing; the file handling is fuzzed with `driver`.
#include "fuzz_support.h"

#include "data/market_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    MarketData market;
    if (!BarDatesFromBytes(
            FuzzBytes(data, size, kDateFileReadLimit + 1), QStringLiteral("date.wek"), market)
             .ok)
        return 0;
    RequireFinite("dateShort", market.bars.dateShort);
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        market.bars.lastBar = static_cast<float>(slot);
        LastBarDateTexts(market.bars);
    }
    return 0;
}
