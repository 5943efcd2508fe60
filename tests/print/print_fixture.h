/*
 * Builds the state that the print code reads, as left by the main screen's load, and wraps a
 * RecordingCanvas that stands as the printer. state() packs the members into a PrintState for each
 * print call, so a test changes a member first, then prints. The filter methods pick recorded
 * operations by line style and width, by colour or by exact text.
 */
#pragma once

#include "platform/recording_canvas.h"
#include "print/print_state.h"
#include "support/weekly_bars.h"

#include <QSizeF>

#include <algorithm>
#include <vector>

namespace soramina {

// The shared state of a 1920 x 1080 screen (15 twips a pixel) after the main screen's load:
// chart 21196.8 x 8262 twips, pitches 135 and 81, 150 bars shown of 300.
struct PrintFixture
{
    BarSeries bars = WeeklyBarSeries(300);
    ChartSurface surface = MainSurface(bars);
    // The 135 pitch matches MainSurface's barPitch.
    ChartPitches pitches {150, 135, 81};
    PrintLayout layout;
    DateTexts dates {QStringLiteral("2023"), QStringLiteral("11"), QStringLiteral("24")};
    // Slot i holds 40 + 0.1*i, so slot 300 is 70.
    BarArray index = Ramp(40, 0.1f);
    // Slot i holds -5 + 0.05*i, from -4.95 up to 10.
    BarArray trend = Ramp(-5, 0.05f);
    float trendTop = 15;
    float trendBottom = -15;
    QString lastBarReadout = QStringLiteral("2023年11月24日   週始値1300円");
    // The printable area of A4 paper with quarter-inch margins.
    RecordingCanvas printer {QSizeF(11906 - 720, 16838 - 720)};

    PrintState state()
    {
        return {layout, surface, pitches, bars, DataPeriod::Week, dates, index, trend, trendTop,
            trendBottom, lastBarReadout};
    }

    static ChartSurface MainSurface(const BarSeries& bars)
    {
        ChartSurface s;
        s.left = 500;
        s.width = 21196.8f;
        s.height = 8262;
        s.scaleWidth = s.fullWidth = s.width;
        s.subWidth = float(double(s.width) * 0.6);
        s.plotLeft = 800;
        s.barPitch = 135;
        s.shownBars = 150;
        // With 300 bars, this is 151: the last 150 bars are shown.
        s.firstShownBar = std::int16_t(bars.lastBar - 150 + 1);
        s.valueTop = 101;
        s.valueBottom = -1;
        return s;
    }

    // from + step * slot in slots 1..300.
    static BarArray Ramp(float from, float step)
    {
        // Slot 0 stays 0; only slots 1 to kBarSlots are filled.
        BarArray a {};
        for (int i = 1; i <= kBarSlots; ++i)
            a[std::size_t(i)] = float(double(from) + double(step) * i);
        return a;
    }

    // Every line op with this style and width, in recorded order.
    std::vector<CanvasOp> lines(LineStyle style, int width) const
    {
        std::vector<CanvasOp> result;
        for (const CanvasOp& op : printer.ops(CanvasOp::Kind::Line)) {
            if (op.lineStyle == style && op.lineWidth == width)
                result.push_back(op);
        }
        return result;
    }

    std::vector<CanvasOp> linesIn(const QColor& color) const
    {
        std::vector<CanvasOp> result;
        for (const CanvasOp& op : printer.ops(CanvasOp::Kind::Line)) {
            if (op.color == color)
                result.push_back(op);
        }
        return result;
    }

    // Exact match only: a leading space is part of the text.
    std::vector<CanvasOp> textsNamed(const QString& text) const
    {
        std::vector<CanvasOp> result;
        for (const CanvasOp& op : printer.ops(CanvasOp::Kind::Text)) {
            if (op.text == text)
                result.push_back(op);
        }
        return result;
    }
};

} // namespace soramina
