// The weekly date file, and the date texts the screens print for whichever bar is the last.
#include "fuzz_support.h"

#include "data/market_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    ScratchDir::write(DateFileName(DataPeriod::Week), data, size);
    MarketData market;
    if (!LoadBarDates(ScratchDir::path(), market).ok)
        return 0;
    RequireFinite("dateShort", market.bars.dateShort);
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        market.bars.lastBar = static_cast<float>(slot);
        LastBarDateTexts(market.bars);
    }
    return 0;
}
