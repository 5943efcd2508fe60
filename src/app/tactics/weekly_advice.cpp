/*
 * Shows the weekly strategy index as of bar p. The weekly engine computes the index and its
 * smoothed series, the gauge draws the index at bar p, and the instrument's index code chooses the
 * text put in the advice box.
 */
#include "app/tactics/weekly_advice.h"

#include "app/tactics/advice_box.h"
#include "app/tactics/index_gauge.h"
#include "chart/bar_slots.h"
#include "chart/palette.h"
#include "engine/advice.h"
#include "engine/weekly_engine.h"
#include "platform/canvas.h"

namespace soramina {

std::optional<float> ShowWeeklyAdvice(
    const MarketData& market, int p, Canvas& gauge, AdviceBox& adviceBox, const QString& adviceDir)
{
    BarArray index {};
    BarArray smoothed {};
    // Non-weekly bars return before the gauge is cleared, so the gauge and the box keep what they
    // show.
    if (market.dataPeriod != DataPeriod::Week)
        return std::nullopt;

    gauge.clear();
    // The box's colour is saved, turned cyan for the computation and the gauge, then put back.
    const QColor backColor = adviceBox.backColor();
    adviceBox.setBackColor(PaletteColor(palette::kCyan));
    ComputeWeeklyStrategyIndex(market.bars, index, smoothed, p);
    const float shown = DrawIndexGauge(gauge, SlotAt(index, p));
    adviceBox.setBackColor(backColor);

    switch (AdviceKindForCode(market.indexCode)) {
    case AdviceKind::Oracle:
        // The size is set before the text, and setText refits the font from that size.
        adviceBox.setFontSize(kOracleFontSize);
        adviceBox.setText(ShowIndexOracleText(smoothed, index, p, market.bars, adviceDir));
        break;
    case AdviceKind::NoComment:
    // This system has no advice for single stocks: it says so rather than leave the advice of
    // another week in the box.
    case AdviceKind::StockAdvice:
        adviceBox.setText(NoCommentText());
        break;
    }
    // The value DrawIndexGauge returned for the index at bar p.
    return shown;
}

} // namespace soramina
