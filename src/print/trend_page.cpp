/*
 * Lays out and prints a page of two stacked charts, the strategy index above the major trend
 * curve. Each chart goes through the same sequence: grid, title, line plot, date band, frame. The
 * grids need the title's rectangle before the title is drawn, so ChartTitleRect measures it with
 * the constants PrintChartTitle uses and then restores the font.
 */
#include "print/trend_page.h"

#include "chart/chart_title.h"
#include "chart/palette.h"
#include "chart/pen_guard.h"
#include "engine/strategy_index.h"
#include "platform/canvas.h"
#include "print/page_frame.h"
#include "print/print_calendar.h"
#include "print/print_grids.h"
#include "print/print_line_plot.h"

namespace soramina {

namespace {

const QString kTitleFace = QStringLiteral("ＭＳ ゴシック");
constexpr double kTitlePoints = 11;
constexpr double kTitleIndent = 100;
constexpr double kTitleDrop = 75;

void PrintChartTitle(Canvas& printer, const PrintLayout& layout, const QString& title)
{
    // The title face and size stay on the printer afterwards.
    printer.setCurrentPosition(
        float(double(layout.left) + kTitleIndent), float(double(layout.top) + kTitleDrop));
    printer.setFontFace(kTitleFace);
    printer.setFontSize(kTitlePoints);
    printer.print(title);
}

// Where PrintChartTitle puts the title, measured without changing the printer's font.
QRectF ChartTitleRect(Canvas& printer, const PrintLayout& layout, const QString& title)
{
    const CanvasFont font = printer.font();
    printer.setFontFace(kTitleFace);
    printer.setFontSize(kTitlePoints);
    const QRectF rect(double(layout.left) + kTitleIndent, double(layout.top) + kTitleDrop,
        printer.textWidth(title), printer.textHeight());
    printer.setFont(font);
    return rect;
}

} // namespace

void PrintTrendPage(Canvas& printer, PrintState& state, const HeaderPictures& pictures)
{
    PrintLayout& layout = state.layout;
    ChartSurface& surface = state.surface;
    layout.left = 1250;
    layout.width = 9130;
    // The index chart stands 900 above the base top. The frame begins 300 above the chart, with
    // the readout 225 above it, in between.
    layout.top = float(double(layout.baseTop) - 900);
    const float top = layout.top;
    const float frameTop = float(double(top) - 300);
    layout.height = PrintedChartHeight(layout, surface);
    PrintPageHeader(printer, layout, pictures);

    printer.setCurrentPosition(layout.left, float(double(top) - 225));
    printer.setFontSize(8);
    printer.print(state.lastBarReadout);

    surface.scaleWidth = surface.fullWidth;
    surface.valueTop = 101;
    surface.valueBottom = -1;
    surface.plotLeft = kPlotLeft;
    surface.barPitch = state.pitches.mainBarPitch;
    // The bar pitch in page units, so each plotted segment spans one bar.
    layout.pitch = float(double(state.pitches.mainBarPitch) * layout.width / surface.width);

    // The top is 101 × 1.15 = 116.15 and the bottom -1 - 5 = -6, so step 20 gives guides from 0 to
    // 100.
    const float indexTop = float(double(surface.valueTop) * 1.15);
    const QString indexTitle = ChartTitle(QStringLiteral("戦略指数"), 3, state.dates);
    {
        const PenGuard pen(printer);
        printer.setForeColor(Qt::black);
        PrintIndexGrid(printer, state, float(double(surface.valueBottom) - 5), indexTop, 20,
            ChartTitleRect(printer, layout, indexTitle));
    }

    PrintChartTitle(printer, layout, indexTitle);
    printer.setLineWidth(2);
    // lineColor is not set again, so the trend curve is drawn in dark blue too.
    surface.lineColor = palette::kDarkBlue;
    PrintLinePlot(printer, state, kFirstIndexBar, state.index, indexTop, LineStyle::Solid);
    PrintCalendar(printer, state);
    // PrintCalendar leaves the line width at 1, so the width is set to 2 again before each frame.
    printer.setLineWidth(2);
    PrintChartFrame(printer, layout, frameTop);

    // A 400-twip gap separates the first chart from the second.
    layout.top = float(double(top) + layout.height + 400);

    // trendTop 40 and trendBottom -20 give 48 and -21, with guides every 10 from -20 to 40.
    const float trendTop = float(double(state.trendTop) * 1.2);
    {
        const PenGuard pen(printer);
        printer.setForeColor(Qt::black);
        const QString trendTitle = ChartTitle(QStringLiteral("大勢曲線"), 3, state.dates);
        PrintTrendGrid(printer, state, float(double(state.trendBottom) * 1.05), trendTop,
            ChartTitleRect(printer, layout, trendTitle));
        PrintChartTitle(printer, layout, trendTitle);
    }

    printer.setLineWidth(2);
    PrintLinePlot(printer, state, kFirstIndexBar, state.trend, trendTop, LineStyle::Solid);
    PrintCalendar(printer, state);
    printer.setLineWidth(2);
    PrintChartFrame(printer, layout, frameTop);
    printer.endDocument();
}

} // namespace soramina
