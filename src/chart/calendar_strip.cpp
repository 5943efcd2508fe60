#include "chart/calendar_strip.h"

#include "chart/bar_slots.h"
#include "chart/dotted_lines.h"
#include "chart/palette.h"
#include "chart/scales.h"
#include "chart/text_fit.h"
#include "platform/canvas.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace soramina {

namespace {

struct YearMonth
{
    int year = 0; // two digits
    int month = 0;
};

YearMonth SplitDate(float yymmdd)
{
    const double year = std::floor(double(yymmdd) / 10000);
    const double month = std::floor((double(yymmdd) - year * 10000) / 100);
    return {int(year), int(month)};
}

// A label cut at the strip's right edge would read as another number ("26" as "2"): one whose
// digits would reach past the edge ends at the edge instead (the blank after a number may reach
// past it).
void PrintLabel(
    Canvas& calendar, const ChartSurface& surface, float x, float y, const QString& text)
{
    QString shown = text;
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    const double right = double(surface.scaleWidth) - calendar.textWidth(shown);
    calendar.setCurrentPosition(float(std::min(double(x), right)), y);
    calendar.print(text);
}

// Which new months get a mark: the strip labels them, and some also get a line on the chart.
struct MonthMarks
{
    bool (*labelled)(int month, int n);
    bool (*lined)(int month, int n);
    int n;
};

void DrawCalendar(const ChartSurface& surface, const BarSeries& bars, DataPeriod dataPeriod,
    const MonthMarks& marks)
{
    if (!surface.chart || !surface.calendar)
        return;
    Canvas& calendar = *surface.calendar;
    Canvas& chart = *surface.chart;
    ScaleCalendar(surface, 0, 20, surface.scaleWidth, 0);
    ScaleChartPercent(surface);
    // Month labels fill the strip's upper half and year labels its lower half: on a low strip
    // the font steps down so that both stay whole.
    const CanvasFont designedFont = calendar.font();
    FitFontToHeight(calendar, 10);
    YearMonth current = SplitDate(SlotAt(bars.dateShort, surface.firstShownBar));
    calendar.setLineStyle(LineStyle::Dotted);
    chart.setLineStyle(LineStyle::Dotted);
    const bool weekly = dataPeriod == DataPeriod::Week;
    const double pitch = surface.barPitch;
    const int last = BarNumber(bars.lastBar);
    for (int i = surface.firstShownBar; i <= last; ++i) {
        const float date = SlotAt(bars.dateShort, i);
        if (date == 0)
            break;
        const double x = surface.plotLeft + double(i - surface.firstShownBar) * pitch;
        const YearMonth bar = SplitDate(date);
        calendar.setForeColor(QColor(0, 70, 0));
        if (bar.month != current.month) {
            if (weekly && marks.labelled(bar.month, marks.n)) {
                if (marks.lined(bar.month, marks.n))
                    DottedVLine(surface, float(x + pitch / 2), 0, 97.5f, QColor(0, 64, 0));
                PrintLabel(calendar, surface, float(x), 20, NumberText(float(bar.month)));
            }
            current.month = bar.month;
        }
        if (bar.year != current.year) {
            current.year = bar.year;
            calendar.setForeColor(PaletteColor(palette::kGrey));
            PrintLabel(calendar, surface, float(x), 10,
                bar.year >= 0 && bar.year < 10 ? QStringLiteral("0%1").arg(bar.year)
                                               : NumberText(float(bar.year)));
        }
    }
    calendar.setLineStyle(LineStyle::Solid);
    calendar.setFont(designedFont);
}

} // namespace

void CalendarStrip(
    const ChartSurface& surface, const BarSeries& bars, DataPeriod dataPeriod, int yearLinePeriod)
{
    const MonthMarks marks {
        [](int month, int) { return month % 3 == 0; },
        [](int month, int period) { return period != 0 && month % period == 0; },
        yearLinePeriod,
    };
    DrawCalendar(surface, bars, dataPeriod, marks);
}

void TrendCalendar(
    const ChartSurface& surface, const BarSeries& bars, DataPeriod dataPeriod, int quarterDivisor)
{
    const MonthMarks marks {
        [](int month, int divisor) { return divisor != 0 && month % divisor == 1; },
        [](int, int) { return true; },
        quarterDivisor,
    };
    DrawCalendar(surface, bars, dataPeriod, marks);
}

} // namespace soramina
