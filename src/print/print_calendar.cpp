/*
 * Walks the shown bars, splitting each bar's packed date into year and month and comparing them
 * with the last seen. Those start at the first shown bar's date, so that bar never gets a label. A
 * new quarter month in weekly data gets a grey guide through the slot's middle and its number; a
 * new year gets its two-digit year lower down at the slot's left edge.
 */
#include "print/print_calendar.h"

#include "chart/palette.h"
#include "data/data_period.h"
#include "platform/canvas.h"
#include "platform/numtext.h"
#include "print/page_frame.h"

#include <algorithm>
#include <cmath>

namespace soramina {

namespace {

constexpr float kYearLabelDrop = 180;

struct YearMonth
{
    int year = 0; // two digits
    int month = 0;
};

// The year is packed above the month: 260415 gives year 26 and month 4, and the last two digits
// are dropped.
YearMonth SplitDate(float date)
{
    const double year = std::floor(double(date) / 10000);
    return {int(year), int(std::floor((double(date) - year * 10000) / 100))};
}

float DateAt(const BarSeries& bars, int slot)
{
    // An out-of-range slot reads as 0, which ends the band.
    return slot >= 0 && slot <= kBarSlots ? bars.dateShort[std::size_t(slot)] : 0.0f;
}

QString YearText(int year)
{
    // Years 0 to 9 get a leading zero, so 5 prints as 05.
    return year < 10 && year >= 0 ? QStringLiteral("0") + QString::number(year)
                                  : GeneralNumberText(float(year));
}

// A label cut by the frame would read as another number ("26" as "2"): one that does not fit
// whole is left out.
void PrintLabel(Canvas& printer, const QString& text, float frameRight)
{
    if (double(printer.currentX()) + printer.textWidth(text) <= frameRight)
        printer.print(text);
}

} // namespace

void PrintCalendar(Canvas& printer, const PrintState& state)
{
    const PrintLayout& layout = state.layout;
    const ChartSurface& surface = state.surface;
    const double chartBottom = double(layout.top) + layout.height;
    const float labelY = float(chartBottom);
    YearMonth shown = SplitDate(DateAt(state.bars, surface.firstShownBar));

    const float frameRight = ChartFrameRight(layout);
    // What is drawn stays inside the frame: the guides, and the labels, which are whole or left
    // out.
    ClipToChartFrame(printer, layout);
    printer.setLineWidth(1);
    printer.setLineStyle(LineStyle::Dotted);
    printer.setFontSize(9);

    const int last = int(std::nearbyint(std::clamp(state.bars.lastBar, -1.0f, float(kBarSlots))));
    // Half a bar pitch in page units: barPitch 10 on a 913-wide surface printed 9130 wide gives
    // 50.
    const double halfSlot = double(surface.barPitch) / 2 * layout.width / surface.width;
    double x = surface.plotLeft;
    for (int i = surface.firstShownBar; i <= last; ++i, x += surface.barPitch) {
        const double pageX = PageX(layout, surface, x);
        const double middle = pageX + halfSlot;
        printer.setCurrentX(float(pageX));
        const float date = DateAt(state.bars, i);
        if (date == 0)
            break;
        const YearMonth at = SplitDate(date);
        // shown.month follows every month change, in any period, so each month is compared with
        // the bar before it.
        if (at.month != shown.month) {
            printer.setForeColor(Qt::black);
            if (state.dataPeriod == DataPeriod::Week && at.month % 3 == 1) {
                printer.line(float(middle), layout.top, float(middle), float(chartBottom),
                    PaletteColor(palette::kGrey));
                printer.setCurrentY(labelY);
                PrintLabel(printer, GeneralNumberText(float(at.month)), frameRight);
            }
            shown.month = at.month;
        }
        // Checked after the month, so a January bar of weekly data gets both labels, the year 180
        // twips below the month number.
        if (at.year != shown.year) {
            shown.year = at.year;
            printer.setForeColor(PaletteColor(palette::kGrey));
            printer.setCurrentPosition(float(pageX), float(double(labelY) + kYearLabelDrop));
            PrintLabel(printer, YearText(at.year), frameRight);
        }
    }
    // Line width and font size stay as set here.
    printer.setLineStyle(LineStyle::Solid);
    printer.noClip();
}

} // namespace soramina
