/*
 * Draws the tactics screen for a week some weeks before the last. It draws the candle chart with
 * its 13- and 26-week averages, then the volume box, then the weekly advice and gauge. ShownWeek
 * moves market.bars.lastBar back for the whole drawing, so every drawing call takes the shown week
 * as the last bar. It restores savedLastBar when it goes out of scope. Both chart boxes are
 * cleared before drawing; the indicator box is cleared just before its own drawing.
 */
#include "app/tactics/tactics_chart.h"

#include "app/tactics/weekly_advice.h"
#include "chart/average_line.h"
#include "chart/candle_chart.h"
#include "chart/volume_box.h"
#include "engine/checked_arithmetic.h"
#include "platform/canvas.h"

#include <cmath>

namespace soramina {
namespace {

constexpr int kYearLineMonths = 6; // June and December
const QColor kAverage13Color(0, 0, 255);
const QColor kAverage26Color(0, 180, 180);

// Moves lastBar to the week shown and gives it back whatever happens while drawing.
class ShownWeek
{
public:
    ShownWeek(MarketData& market, int weeksBack)
        : market_(market)
    {
        // Worked in double and stored as float, e.g. savedLastBar 500 and weeksBack 3 give lastBar
        // 497.
        market_.bars.lastBar = float(double(market_.savedLastBar) - weeksBack);
    }
    // Runs on every exit from the drawing, an exception included, so lastBar never stays on the
    // shown week.
    ~ShownWeek() { market_.bars.lastBar = market_.savedLastBar; }
    ShownWeek(const ShownWeek&) = delete;
    ShownWeek& operator=(const ShownWeek&) = delete;

private:
    MarketData& market_;
};

std::int16_t WholeSlots(double value)
{
    // Rounds to the nearest whole number in the current rounding mode; by default halves go to the
    // even neighbour.
    return std::int16_t(std::nearbyint(value));
}

} // namespace

std::optional<float> DrawTacticsScreen(
    TacticsState& state, const TacticsBoxes& boxes, float tacticsBarPitch, int weeksBack)
{
    ChartSurface& surface = state.surface;
    MarketData& market = state.market;
    surface.chart = boxes.chart;
    surface.calendar = boxes.calendar;
    boxes.chart->clear();
    boxes.calendar->clear();

    const ShownWeek week(market, weeksBack);
    const BarSeries& bars = market.bars;
    // E.g. lastBar 497 with 52 bars shown gives first bar 446, so the shown bars end at the shown
    // week.
    surface.firstShownBar = WholeSlots(double(bars.lastBar) - surface.shownBars + 1);
    surface.barPitch = WholeSlots(tacticsBarPitch);

    DrawCandleChart(surface, bars, market.dataPeriod, kYearLineMonths);
    boxes.chart->setLineWidth(1);
    DrawAverageLine(surface, bars, 13, kAverage13Color);
    DrawAverageLine(surface, bars, 26, kAverage26Color);

    boxes.indicator->clear();
    surface.indicator = boxes.indicator;
    // From here both surface pointers lead to the indicator box, and they stay so after the
    // function returns.
    surface.chart = boxes.indicator;
    DrawVolumeBox(surface, bars);

    return ShowWeeklyAdvice(
        market, BarNumber(bars.lastBar), *boxes.gauge, *boxes.advice, state.adviceDir);
}

} // namespace soramina
