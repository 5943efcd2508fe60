#pragma once

#include "chart/chart_surface.h"
#include "data/market_data.h"
#include "engine/strategy_index.h"
#include "print/print_layout.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace soramina {

// The viewer's shared drawing state as the main screen leaves it after its load, for the
// commands that draw a screen or print a page without a display.
struct CliScreenState
{
    ChartSurface surface;
    ChartPitches pitches;
    StrategyIndexSeries series;
    BarArray mainIndex {}; // the main screen's index pair
    BarArray mainSmoothed {};
    float cursorBar = 0;
    float trendTop = 0;
    float trendBottom = 0;
    std::uint8_t activeChart = 0;
    PrintLayout printLayout;
    QString lastBarReadout;
};

// The main screen's layout for a screen of that size, its pitches, its index pair and its
// last-bar readout, with the cursor on the last bar.
void LoadMainScreenState(const MarketData& market, QSizeF screenTwips, CliScreenState& state);

// "WxH" in pixels as a screen size in twips; nothing when the text is not two whole numbers
// from 320 to 16000.
std::optional<QSizeF> ParseScreenSize(const QString& text);

inline constexpr QSize kDefaultScreenPixels(1920, 1080);

} // namespace soramina
