/*
 * Finds a date's bar slot, counts the weeks back from the last saved bar, and installs a new
 * market in the app state with its main index recomputed.
 */
#include "app/market_update.h"

#include "app/menu/bar_readout.h"
#include "data/market_snapshot.h"
#include "engine/strategy_index.h"

#include <algorithm>

namespace soramina {

std::optional<int> SlotOfDate(const MarketData& market, std::int32_t dateLong)
{
    // The clamp keeps savedLastBar inside the slot arrays; searching backward returns the latest
    // slot that holds the date, and slot 0 is never searched.
    const int last = std::clamp(int(market.savedLastBar), 0, kBarSlots);
    for (int slot = last; slot >= 1; --slot) {
        if (market.bars.dateLong[std::size_t(slot)] == dateLong)
            return slot;
    }
    return std::nullopt;
}

int WeeksBackOfDate(const MarketData& market, std::int32_t dateLong)
{
    const int last = std::clamp(int(market.savedLastBar), 0, kBarSlots);
    const int first = std::clamp(int(market.bars.firstBar), 1, std::max(last, 1));
    const int slot = SlotOfDate(market, dateLong).value_or(first);
    // With last 300 and first 50, a date at slot 290 gives 10; an unknown date counts from first
    // and gives 250.
    return std::max(last - std::max(slot, first), 0);
}

void ApplyMarketUpdate(AppState& state, const MarketData& market)
{
    state.market = market;
    BarSeries& bars = state.market.bars;
    bars.lastBar = state.market.savedLastBar;
    const int lastBar = int(bars.lastBar);
    ComputeStrategyIndex(bars, state.mainIndex.index, state.mainIndex.smoothed, bars.lastBar);
    state.series.index = {};
    // After clearing, only slots 1 to lastBar are copied, so nothing is kept from a longer earlier
    // market.
    std::copy_n(state.mainIndex.index.begin() + 1, lastBar, state.series.index.begin() + 1);
    WriteLastBarReadout(state);
    state.cursorBar = bars.lastBar;
}

QString UpdateNotice(const MarketData& market)
{
    return QStringLiteral("データを更新しました（%1の週まで）").arg(LastBarDateText(market));
}

QString UpToDateNotice(const MarketData& market)
{
    return QStringLiteral("データは最新です（%1の週まで）").arg(LastBarDateText(market));
}

} // namespace soramina
