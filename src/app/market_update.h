#pragma once

#include "app/app_state.h"

#include <cstdint>
#include <optional>

namespace soramina {

// The slot of the bar dated `dateLong` (YYYYMMDD) among the loaded bars 1..savedLastBar.
std::optional<int> SlotOfDate(const MarketData& market, std::int32_t dateLong);

// The weeks back from the new last bar at which the week dated `dateLong` lies in `market`;
// the earliest loaded week when it is no longer loaded.
int WeeksBackOfDate(const MarketData& market, std::int32_t dateLong);

// The one step that puts an accepted update of the host in place of the shown bars: the bars
// and their date texts, and what the screens share of the engine's results on them (the main
// screen's index pair, the strategy index and the last bar's readout), computed again. The
// screens draw the rest from the bars when they next draw.
void ApplyMarketUpdate(AppState& state, const MarketData& market);

// The notice of an applied update, for the user and a screen reader.
QString UpdateNotice(const MarketData& market);
// What F5 says when the bars shown are still the host's newest.
QString UpToDateNotice(const MarketData& market);

} // namespace soramina
