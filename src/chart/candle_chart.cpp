/*
 * Draws the weekly candle chart. It first picks the bar window and sets the price scale. It then
 * prints the title, the legend and dotted price levels, and draws the calendar strip, which
 * rescales the chart to percent. Finally it sets the price scale again and draws one candle per
 * shown bar. Each print moves the canvas's current position, so the order of the prints places the
 * rows.
 */
#include "chart/candle_chart.h"

#include "chart/bar_slots.h"
#include "chart/calendar_strip.h"
#include "chart/palette.h"
#include "chart/price_levels.h"
#include "chart/price_range.h"
#include "platform/canvas.h"
#include "platform/numtext.h"

#include <cmath>

namespace soramina {

namespace {

const QString kChartFace = QStringLiteral("ＭＳ ゴシック");

void DrawTitleAndLegend(Canvas& chart, float top)
{
    // The title starts 1000 twips from the left, just below the top of the price scale.
    chart.setCurrentPosition(1000, float(0.99 * double(top)));
    chart.setFontFace(kChartFace);
    chart.setFontSize(12);
    // Continue keeps the position after the first part, so the second part follows on the same
    // row; the empty print then moves on to the next row.
    chart.print(QStringLiteral("戦略指示　　"), TextEnd::Continue);
    chart.print(QStringLiteral("日経ダウ平均（週足）"));
    chart.print(QString());

    // Each legend stroke sits 200 price units below the top of its text row.
    const auto legendRow = [&chart](const QColor& color, const QString& text) {
        const float y = chart.currentY();
        chart.line(2700, float(double(y) - 200), 3100, float(double(y) - 200), color);
        // The row's y is set again before printing, so the text stands on the row whatever the
        // stroke left behind.
        chart.setCurrentY(y);
        chart.setFontSize(11);
        chart.print(text);
    };
    chart.setCurrentX(2700);
    legendRow(QColor(0, 0, 255), QStringLiteral(" １３週移動平均線"));
    legendRow(QColor(0, 180, 180), QStringLiteral(" ２６週移動平均線"));
}

void DrawPriceLevels(const ChartSurface& surface, const BarSeries& bars, float top, float bottom)
{
    Canvas& chart = *surface.chart;
    chart.setFontSize(10);
    chart.setLineStyle(LineStyle::Dotted);
    const double plotWidth = double(surface.scaleWidth) - surface.plotLeft;
    const double spareBars = double(bars.lastBar) - surface.shownBars;
    // Dots are 2.5 times the plot width per spare bar apart, at most 70: a 9200-wide plot with 400
    // spare bars gives 57.5, and no spare bars gives 70.
    float spacing = spareBars == 0 ? 70.0f : float(plotWidth / spareBars * 2.5);
    if (spacing > 70)
        spacing = 70;
    const float step = PriceLevelStep(top, bottom);
    // Labels stop 3% below the top: a top of 31000 allows levels up to about 30097.
    const double highestLevel = double(top) / 1.03;
    // A zero or NaN step could never reach top; the negated test catches NaN too.
    if (!(step > 0))
        return;
    for (float level = PriceLevelStart(top, bottom); level <= top;) {
        if (bottom <= level && level <= highestLevel) {
            // Each label sits 200 price units above its level.
            chart.setCurrentPosition(0, float(double(level) + 200));
            chart.print(NumberText(level));
            const double dots = spacing != 0 ? plotWidth / spacing : 0.0;
            for (int i = 1; i <= dots; ++i)
                chart.point(float(surface.plotLeft + double(spacing) * i), level, QColor(0, 64, 0));
        }
        const float next = float(double(level) + step);
        // At large levels a float step can be too small to change the level, which would loop
        // forever.
        if (next == level)
            break;
        level = next;
    }
}

void DrawCandles(const ChartSurface& surface, const BarSeries& bars)
{
    Canvas& chart = *surface.chart;
    const double pitch = surface.barPitch;
    double x = surface.plotLeft;
    const int last = BarNumber(bars.lastBar);
    for (int b = surface.firstShownBar; b <= last; ++b) {
        const float open = SlotAt(bars.open, b);
        const float high = SlotAt(bars.high, b);
        const float low = SlotAt(bars.low, b);
        const float close = SlotAt(bars.close, b);
        // A slot whose high and low are both 0 holds no bar; x still advances, so later candles
        // keep their slots.
        if (high != 0 || low != 0) {
            const bool rising = open < close;
            const QColor color = PaletteColor(rising ? palette::kRed : palette::kBlack);
            const float left = float(x);
            const float right = float(x + pitch);
            const float centre = float(x + pitch / 2);
            chart.box(left, open, right, close, color);
            // A rising candle has a hollow body with wicks drawn outward from its ends; a falling
            // one gets a full wick under a filled body.
            if (rising) {
                chart.line(centre, high, centre, close, color);
                chart.line(centre, open, centre, low, color);
            } else {
                // The filled body covers the wick where it crosses the body.
                chart.line(centre, high, centre, low, color);
                chart.filledBox(left, open, right, close, color);
            }
        }
        x += pitch;
    }
}

} // namespace

void DrawCandleChart(
    ChartSurface& surface, const BarSeries& bars, DataPeriod dataPeriod, int markInterval)
{
    if (!surface.chart)
        return;
    // lastBar 300 with 150 shown gives 151; lastBar 100 gives -49, which becomes 0.
    const double first = std::nearbyint(double(bars.lastBar) - surface.shownBars + 1);
    // With fewer bars than shown slots the window starts at slot 0.
    surface.firstShownBar = std::int16_t(first > 0 ? std::fmin(first, kBarSlots) : 0);
    // Without prices, the calendar strip is still drawn.
    const bool priced = ApplyPriceScale(surface, bars);
    if (priced) {
        DrawTitleAndLegend(*surface.chart, surface.priceTop);
        DrawPriceLevels(surface, bars, surface.priceTop, surface.priceBottom);
    }
    CalendarStrip(surface, bars, dataPeriod, markInterval);
    surface.chart->setLineStyle(LineStyle::Solid);
    // CalendarStrip left the chart scaled to percent, so the price scale is applied again before
    // the candles.
    if (priced && ApplyPriceScale(surface, bars))
        DrawCandles(surface, bars);
}

} // namespace soramina
