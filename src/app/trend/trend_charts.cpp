/*
 * Draws the trend screen: the strategy index and the major trend curve, each with its date strip,
 * either one of them on the full width or both as sub charts. RedrawTrendCharts clears all four
 * boxes and sets the first shown bar before calling DrawTrendCharts. That function recomputes both
 * series into the shared StrategyIndexSeries and sets the value range, width, plot left and pitch
 * on the shared surface. It then aims surface.chart and surface.calendar at each box in turn
 * before drawing its grid, title, line and dates.
 */
#include "app/trend/trend_charts.h"

#include "chart/calendar_strip.h"
#include "chart/chart_title.h"
#include "chart/line_plot.h"
#include "chart/palette.h"
#include "chart/series_range.h"
#include "chart/text_fit.h"
#include "chart/trend_screen_grids.h"
#include "engine/strategy_index.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace soramina {
namespace {

constexpr int kQuarterDivisor = 3;
const QString kTitleFace = QStringLiteral("ＭＳ ゴシック");

void CopyBars(const BarSeries& bars, const BarArray& from, BarArray& to)
{
    // lastBar is clamped to 0 through kBarSlots and rounded: 130.6 copies slots 1 to 131, zero or
    // less copies nothing, and slot 0 is never touched.
    const int last = int(std::nearbyint(std::clamp(bars.lastBar, 0.0f, float(kBarSlots))));
    std::copy(from.begin() + 1, from.begin() + 1 + last, to.begin() + 1);
}

void StartChart(Canvas& chart)
{
    chart.setPersistentImage(true);
    chart.clear();
}

// A title longer than its chart is wide steps its font down to end a blank inside the chart.
void PrintTitle(Canvas& chart, float x, float y, double pointSize, const QString& text)
{
    // The title is printed from the position set here.
    chart.setCurrentPosition(x, y);
    chart.setFontFace(kTitleFace);
    chart.setFontSize(pointSize);
    FitFontToWidth(
        chart, text + QLatin1Char(' '), float(double(chart.scaleLeft()) + chart.scaleWidth() - x));
    chart.print(text);
}

} // namespace

void RedrawTrendCharts(TrendChartState& state, const TrendBoxes& boxes, int mode)
{
    for (Canvas* box : {boxes.charts[0], boxes.charts[1], boxes.calendars[0], boxes.calendars[1]})
        StartChart(*box);
    ChartSurface& surface = state.surface;
    // lastBar 200 with 52 shown bars gives 149; the result is kept within 1 and kBarSlots.
    const double first = std::nearbyint(double(state.market.bars.lastBar) - surface.shownBars + 1);
    surface.firstShownBar = std::int16_t(std::clamp(first, 1.0, double(kBarSlots)));
    DrawTrendCharts(state, boxes, mode);
}

void DrawTrendCharts(TrendChartState& state, const TrendBoxes& boxes, int mode)
{
    ChartSurface& surface = state.surface;
    const BarSeries& bars = state.market.bars;
    const DateTexts& dates = state.market.working;
    StrategyIndexSeries& series = state.series;

    BarArray index {};
    BarArray smoothed {};
    ComputeStrategyIndex(bars, index, smoothed, bars.lastBar);
    CopyBars(bars, index, series.index);
    // The index chart's value range is fixed at -1 to 101.
    surface.valueTop = 101;
    surface.valueBottom = -1;
    BarArray trend {};
    ComputeMajorTrendCurve(bars, trend, 50, 12);
    CopyBars(bars, trend, series.trend);
    SeriesRange(surface, bars, series.trend, state.trendTop, state.trendBottom);

    if (mode == kBothChartsMode) {
        // activeChart records the chart being drawn: 0 for the index, 1 for the trend.
        state.activeChart = 0;
        surface.scaleWidth = surface.subWidth;
        surface.plotLeft = kSubPlotLeft;
        surface.chart = boxes.charts[0];
        StartChart(*surface.chart);
        IndexGrid(surface, bars, 0, 20);
        PrintTitle(
            *surface.chart, 2100, 110, 10.5, ChartTitle(QStringLiteral("戦略指数"), 3, dates));
        surface.lineColor = palette::kMagenta;
        // The trend chart keeps this scale width, plot left and pitch, set once for both sub
        // charts.
        surface.barPitch = state.pitches.subBarPitch;
        SeriesLinePlot(surface, bars, kFirstIndexBar, series.index);
        surface.calendar = boxes.calendars[0];
        // The second strip is drawn by the TrendCalendar call at the end, after surface.calendar
        // is aimed at it.
        TrendCalendar(surface, bars, state.market.dataPeriod, kQuarterDivisor);

        state.activeChart = 1;
        surface.chart = boxes.charts[1];
        StartChart(*surface.chart);
        TrendGrid(surface, bars, kBothChartsMode, state.trendTop, state.trendBottom);
        // The title's height follows the trend's padded top: trendTop 1000 puts it at 1260.
        PrintTitle(*surface.chart, 2300, float(double(state.trendTop) * 1.26), 10.5,
            ChartTitle(QStringLiteral("大勢曲線"), 3, dates));
        surface.lineColor = palette::kDarkBlue;
        SeriesLinePlot(surface, bars, kFirstIndexBar, series.trend);
        surface.calendar = boxes.calendars[1];
    } else if (mode == kIndexChartMode || mode == kTrendChartMode) {
        // Mode 1 draws into chart 0, mode 2 into chart 1.
        state.activeChart = std::uint8_t(mode - 1);
        surface.scaleWidth = surface.fullWidth;
        surface.barPitch = state.pitches.mainBarPitch;
        surface.plotLeft = kPlotLeft;
        surface.chart = boxes.charts[state.activeChart];
        surface.calendar = boxes.calendars[state.activeChart];
        if (mode == kIndexChartMode) {
            IndexGrid(surface, bars, 0, 20);
            PrintTitle(
                *surface.chart, 1300, 109, 12, ChartTitle(QStringLiteral("戦略指数"), 4, dates));
        } else {
            TrendGrid(surface, bars, kTrendChartMode, state.trendTop, state.trendBottom);
            PrintTitle(
                *surface.chart, 1300, 17, 12, ChartTitle(QStringLiteral("大勢曲線"), 4, dates));
        }
        surface.lineColor = palette::kDarkBlue;
        SeriesLinePlot(
            surface, bars, kFirstIndexBar, mode == kIndexChartMode ? series.index : series.trend);
    } else {
        // Any other mode draws neither chart nor dates, and the boxes RedrawTrendCharts cleared
        // stay blank.
        return;
    }
    TrendCalendar(surface, bars, state.market.dataPeriod, kQuarterDivisor);
}

} // namespace soramina
