#pragma once

#include "chart/chart_surface.h"
#include "data/bar_series.h"
#include "data/market_data.h"
#include "engine/bar_array.h"
#include "platform/canvas.h"
#include "print/print_layout.h"

#include <QColor>
#include <QString>

namespace soramina {

// What the printed pages read and change of the application's shared state.
struct PrintState
{
    PrintLayout& layout;
    ChartSurface& surface;
    const ChartPitches& pitches;
    const BarSeries& bars;
    DataPeriod dataPeriod;
    const DateTexts& dates; // the working date texts of the titles
    const BarArray& index; // the shared strategy index series, printed by the trend page
    const BarArray& trend; // the shared major trend curve
    float trendTop;
    float trendBottom;
    const QString& lastBarReadout;
};

// The printer's colour and font outlive a page: the next page starts with what the last one
// left.
struct PrinterPen
{
    QColor foreColor = Qt::black;
    CanvasFont font {QStringLiteral("ＭＳ明朝"), 10, false};
};

} // namespace soramina
