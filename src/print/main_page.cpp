#include "print/main_page.h"

#include "chart/chart_title.h"
#include "chart/palette.h"
#include "chart/pen_guard.h"
#include "engine/strategy_index.h"
#include "platform/canvas.h"
#include "platform/numtext.h"
#include "print/page_frame.h"
#include "print/print_calendar.h"
#include "print/print_grids.h"
#include "print/print_line_plot.h"

#include <algorithm>
#include <cmath>

namespace soramina {

namespace {

// The value at the top edge of the printed index chart: 101 x 1.11.
constexpr double kTopValue = 112.11;
constexpr float kReadoutRaise = 225;

struct ZoneText
{
    const char16_t* text;
    double pageWidthShare; // x right of the plot start, as a share of the page width
    double value;
};

// Drawn in this order; each text's top stands at its value.
constexpr ZoneText kZoneTexts[] = {
    {u"（戦線が伸びすぎています。退路を断たれる危険大です。）", 0.21, 96},
    {u"このゾーンからの反落は、持株すべて売りです。", 0, 86},
    {u"（敵陣深く入り込んでいます。）", 0.425, 87},
    {u"新規買いは、止めるべきです。", 0, 58},
    {u"（敵陣に入りました。）", 0.5, 56},
    {u"７０以上は売り場圏", 0, 77},
    {u"（反撃開始です。）", 0.537, 43},
    {u"上昇宣言が出たら、断固買いです。", 0, 8},
    {u"好業績で売買指数が３０以下の銘柄を買いましょう。", 0, 2},
};

// Segment length: one slot of the screen chart at page scale, so that the printed line joins
// the slot centres as on the screen and the cursor line stands on its bar, whatever number of
// bars is loaded.
float MainPagePitch(const PrintState& state)
{
    const ChartSurface& surface = state.surface;
    return float(double(surface.barPitch) * state.layout.width / surface.width);
}

// The readout line at 9 points, or smaller by half points where it would run past the frame's
// right side (the cursor's readout, with its smoothed index, is longer than the frame at 9).
void PrintReadout(Canvas& printer, const PrintLayout& layout, const QString& text)
{
    constexpr double kSmallest = 1;
    double size = 9;
    printer.setFontSize(size);
    while (size > kSmallest && printer.textWidth(text) > layout.width) {
        size -= 0.5;
        printer.setFontSize(size);
    }
    printer.print(text);
}

void CopyBars(const BarSeries& bars, const BarArray& from, BarArray& to)
{
    const int last = int(std::nearbyint(std::clamp(bars.lastBar, 0.0f, float(kBarSlots))));
    std::copy(from.begin() + 1, from.begin() + 1 + last, to.begin() + 1);
}

} // namespace

void PrintMainPage(Canvas& printer, PrintState& state, const MainPageSources& sources,
    const HeaderPictures& pictures)
{
    PrintLayout& layout = state.layout;
    ChartSurface& surface = state.surface;
    layout.top = layout.baseTop;
    const double top = layout.top;
    layout.height = PrintedChartHeight(layout, surface);
    printer.setFontFace(QStringLiteral("ＭＳゴシック"));
    PrintPageHeader(printer, layout, pictures);

    layout.pitch = MainPagePitch(state);

    {
        const PenGuard pen(printer);
        printer.setForeColor(Qt::black);
        PrintIndexGrid(printer, state, float(double(surface.valueBottom) - 5),
            float(double(surface.valueTop) * 1.11), 10);
    }

    // The page's own copy: the shared strategy index, which the screen's readout reads, stays.
    BarArray printed {};
    CopyBars(state.bars, sources.index, printed);

    printer.setLineWidth(1);
    printer.setLineStyle(LineStyle::Solid);
    for (float level : {80.0f, 50.0f, 35.0f}) {
        const double y = PageY(layout, kTopValue, level);
        printer.line(
            layout.plotLeft, float(y), float(double(layout.left) + layout.width), float(y));
        printer.setCurrentPosition(float(double(layout.left) + 50), float(y - 100));
        printer.setFontSize(11);
        printer.print(GeneralNumberText(level));
    }

    {
        const PenGuard pen(printer);
        printer.setLineWidth(2);
        surface.lineColor = palette::kDarkBlue;
        PrintLinePlot(printer, state, kFirstIndexBar, printed, float(kTopValue), LineStyle::Solid);
    }

    if (sources.smoothShown == 1) {
        CopyBars(state.bars, sources.smoothed, printed);
        surface.lineColor = palette::kRed;
        PrintLinePlot(printer, state, kFirstIndexBar, printed, float(kTopValue), LineStyle::Solid);
    }

    PrintCalendar(printer, state);

    printer.setCurrentPosition(layout.left, float(top - kReadoutRaise));
    printer.setFontFace(QStringLiteral("ＭＳＰゴシック"));
    PrintReadout(printer, layout, sources.readoutText);
    printer.setLineWidth(1);
    printer.setLineStyle(LineStyle::Solid);

    printer.setFontSize(12);
    printer.setCurrentPosition(
        float(double(layout.plotLeft) * 1.15), float(PageY(layout, kTopValue, 110)));
    if (sources.smoothShown != 0) {
        printer.print(ChartTitle(QStringLiteral("戦略指数　スムージング表示"), 4, state.dates));
    } else {
        const QColor titleForeColor = printer.foreColor();
        printer.setForeColor(Qt::black);
        printer.print(ChartTitle(QStringLiteral("戦略指数"), 4, state.dates));
        printer.setForeColor(titleForeColor);
    }

    printer.setFontFace(QStringLiteral("ＭＳ明朝"));
    printer.setFontSize(10.5);
    printer.setFontBold(false);
    const double pageWidth = printer.pageSizeTwips().width();
    for (const ZoneText& zone : kZoneTexts) {
        printer.setCurrentPosition(float(double(layout.plotLeft) + pageWidth * zone.pageWidthShare),
            float(PageY(layout, kTopValue, zone.value)));
        printer.print(QString::fromUtf16(zone.text));
    }

    printer.setFontFace(QStringLiteral("ＭＳゴシック"));
    printer.setFontSize(12);
    if (sources.cursorBar > 0) {
        // The centre of the cursor bar's slot.
        const float cursorX = float(double(layout.plotLeft)
            + (double(sources.cursorBar) - surface.firstShownBar + 0.5) * layout.pitch);
        printer.line(cursorX, float(top), cursorX, float(top + layout.height));
    }

    printer.setLineWidth(2);
    PrintChartFrame(printer, layout, float(top - 300));
    printer.endDocument();
}

} // namespace soramina
