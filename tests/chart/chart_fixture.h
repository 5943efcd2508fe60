#pragma once

#include "chart/chart_surface.h"
#include "data/bar_series.h"
#include "platform/recording_canvas.h"

#include <QDate>

#include <ostream>

// Readable texts in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace soramina {

// A chart surface aimed at recording boxes: a chart 21197 twips wide with bar pitch 135 and
// 150 shown bars starting at x = 800, its calendar strip and an indicator box.
struct ChartFixture
{
    ChartFixture()
    {
        surface.chart = &chart;
        surface.calendar = &calendar;
        surface.indicator = &indicator;
        surface.scaleWidth = 21197;
        surface.plotLeft = 800;
        surface.barPitch = 135;
        surface.shownBars = 150;
    }

    static float ShortDate(const QDate& date)
    {
        return float(date.year() % 100 * 10000 + date.month() * 100 + date.day());
    }

    // One bar a week in slots first..last, the last one dated lastDate; lastBar = last.
    void weeklyDates(int first, int last, const QDate& lastDate)
    {
        for (int slot = first; slot <= last; ++slot) {
            const QDate date = lastDate.addDays(7 * (slot - last));
            bars.dateShort[std::size_t(slot)] = ShortDate(date);
            bars.dateLong[std::size_t(slot)]
                = date.year() * 10000 + date.month() * 100 + date.day();
        }
        bars.lastBar = float(last);
    }

    void bar(int slot, float open, float high, float low, float close, double volume = 1000)
    {
        bars.open[std::size_t(slot)] = open;
        bars.high[std::size_t(slot)] = high;
        bars.low[std::size_t(slot)] = low;
        bars.close[std::size_t(slot)] = close;
        bars.volume[std::size_t(slot)] = volume;
    }

    RecordingCanvas chart {QSizeF(21197, 5000)};
    RecordingCanvas calendar {QSizeF(21197, 500)};
    RecordingCanvas indicator {QSizeF(21197, 1200)};
    ChartSurface surface;
    BarSeries bars;
};

} // namespace soramina
