/*
 * Writes the text shown for one bar: volumeText, and either lastBarReadout for the last bar or a
 * returned readout for the cursor's bar. Both read the bar arrays by bar number, so the bar must
 * lie within 1..lastBar.
 */
#include "app/menu/bar_readout.h"

#include "engine/readout_text.h"

namespace soramina {

void WriteLastBarReadout(AppState& state)
{
    const BarSeries& bars = state.market.bars;
    const int bar = int(bars.lastBar);
    state.volumeText = VolumeText(bars.volume[bar]);
    // Uses the working date texts and the shown index series, both as DrawStrategyChart leaves
    // them.
    state.lastBarReadout = LastBarReadout(bars, bar, state.market.working, state.series.index[bar]);
}

QString WriteCursorReadout(AppState& state)
{
    const BarSeries& bars = state.market.bars;
    // Truncates cursorBar to an index, which the cursor functions keep within 1..lastBar.
    const int bar = int(state.cursorBar);
    const float index = state.series.index[bar];
    state.volumeText = VolumeText(bars.volume[bar]);
    state.indexText = IndexText(index);
    // The text is returned rather than stored, so lastBarReadout still holds the last bar's
    // readout for redraws.
    return CursorReadout(bars, bar, index, state.mainIndex.smoothed[bar]);
}

} // namespace soramina
