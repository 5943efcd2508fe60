/*
 * Draws the main screen's strategy index chart without clearing it: it recomputes the index pair
 * for all loaded bars, fixes the window to the last defaultShownBars bars, and draws in order the
 * grid, the index line, the calendar strip, the title and the advice texts. It ends with cursorX,
 * cursorBar, indexText and the last bar's readout set, which redrawChart relies on to place the
 * cursor line.
 */
#include "app/menu/strategy_chart.h"

#include "app/menu/bar_readout.h"
#include "chart/calendar_strip.h"
#include "chart/index_grid.h"
#include "chart/line_plot.h"
#include "chart/palette.h"
#include "chart/pen_guard.h"
#include "chart/text_fit.h"
#include "engine/readout_text.h"
#include "engine/strategy_index.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace soramina {

// An entry with widthFraction 0 starts at plotLeft.
const AdviceText kMainAdviceTexts[9] = {
    {0.26f, 94, u"（戦線が伸びすぎています。退路を断たれる危険大です。）"},
    {0, 84, u"このゾーンからの反落は、持株すべて売りです。"},
    {0.55f, 77, u"（敵陣深く入り込んでいます。）"},
    {0, 57, u"新規買いは、止めるべきです。"},
    {0.65f, 55, u"（敵陣に入りました。）"},
    {0, 74, u"７０以上は売り場圏"},
    {0.7f, 33, u"（反撃開始です。）"},
    {0, 14, u"上昇宣言が出たら、断固買いです。"},
    {0, 8, u"好業績で売買指数が３０以下の銘柄を買いましょう。"},
};

namespace {

constexpr int kYearLinePeriod = 12;

void DrawTitle(const AppState& state, Canvas& chart)
{
    const DateTexts& date = state.market.working;
    chart.setPersistentImage(true);
    // 1.4 × plotLeft across, at level 99 near the top of the -1..101 scale. The fore color and
    // bold are restored afterward for the advice texts.
    chart.setCurrentPosition(float(state.surface.plotLeft * 1.4), 99);
    const QColor foreColor = chart.foreColor();
    chart.setForeColor(Qt::black);
    chart.setFontBold(true);
    chart.print(QStringLiteral("戦略指数") + QStringLiteral("    最終日付 ") + date.year
        + QStringLiteral("年") + date.month + QStringLiteral("月") + date.day
        + QStringLiteral("日"));
    chart.setForeColor(foreColor);
    chart.setFontBold(false);
}

// A text that would reach past the chart's right edge on a narrow chart is drawn in a smaller
// font, whole.
void DrawAdviceTexts(const AppState& state, Canvas& chart)
{
    const double chartWidth = state.surface.width;
    const CanvasFont designedFont = chart.font();
    for (const AdviceText& advice : kMainAdviceTexts) {
        const double x = state.surface.plotLeft + advice.widthFraction * chartWidth;
        const QString text = QString::fromUtf16(advice.text);
        // The designed font is reset for each text, so shrinking one text does not carry over to
        // the next.
        chart.setFont(designedFont);
        // The width available runs from x to the scale's right edge. With plotLeft 500, chartWidth
        // 10000 and fraction 0.26, x is 3100.
        FitFontToWidth(chart, text, float(double(chart.scaleLeft()) + chart.scaleWidth() - x));
        chart.setCurrentPosition(float(x), advice.level);
        chart.print(text);
    }
    chart.setFont(designedFont);
}

} // namespace

void DrawStrategyChart(AppState& state, Canvas& chart, Canvas& calendar)
{
    ChartSurface& surface = state.surface;
    BarSeries& bars = state.market.bars;

    surface.shownBars = state.pitches.defaultShownBars;
    // Restores the full loaded range, so the index and the window always end at the last loaded
    // bar.
    bars.lastBar = state.market.savedLastBar;
    const int lastBar = int(bars.lastBar);
    ComputeStrategyIndex(bars, state.mainIndex.index, state.mainIndex.smoothed, bars.lastBar);

    // One unit of margin above 100 and below 0 keeps the index line off the chart's edges.
    surface.valueTop = 101;
    surface.valueBottom = -1;
    // lastBar 400 with 150 bars shown gives firstShownBar 251, a window of bars 251..400.
    surface.firstShownBar
        = std::int16_t(std::nearbyint(double(bars.lastBar) - surface.shownBars + 1));
    surface.plotLeft = kPlotLeft;
    surface.barPitch = state.pitches.mainBarPitch;

    surface.chart = &chart;
    chart.setFontSize(11);
    chart.setPersistentImage(true);
    MainIndexGrid(surface, bars, 0, kMainGridStep);

    // Copies index[1..lastBar] into the shown series; element 0 is left as it was.
    std::copy_n(state.mainIndex.index.begin() + 1, lastBar, state.series.index.begin() + 1);
    surface.lineColor = palette::kDarkBlue;
    {
        const PenGuard pen(chart);
        chart.setLineWidth(2);
        // ChartLinePlot's result becomes cursorX, paired with cursorBar set to lastBar at the end.
        // The PenGuard scope restores the pen after the width-2 line.
        state.cursorX
            = ChartLinePlot(surface, bars, kFirstIndexBar, state.series.index, LineStyle::Solid);
    }

    chart.setPersistentImage(false);
    chart.setFontFace(QStringLiteral("ＭＳ ゴシック"));
    // The title and advice texts use this face and size: 14 on a wide screen, 10.5 otherwise.
    chart.setFontSize(state.wideScreen == 1 ? 14 : 10.5);

    surface.calendar = &calendar;
    calendar.setPersistentImage(true);
    // The calendar strip is cleared on each draw, unlike the chart.
    calendar.clear();
    calendar.setFontSize(10);
    CalendarStrip(surface, bars, state.market.dataPeriod, kYearLinePeriod);
    calendar.setPersistentImage(false);

    state.indexText = IndexText(state.series.index[lastBar]);
    DrawTitle(state, chart);
    DrawAdviceTexts(state, chart);

    WriteLastBarReadout(state);
    chart.setPersistentImage(false);
    state.cursorBar = bars.lastBar;
}

} // namespace soramina
