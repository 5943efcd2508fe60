#pragma once

#include "chart/chart_surface.h"
#include "data/install_paths.h"
#include "data/market_data.h"
#include "engine/bar_array.h"
#include "engine/strategy_index.h"
#include "platform/picture_file.h"
#include "print/print_layout.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace soramina {

class ReadoutBox;

// The main screen's own pair of arrays that each drawing of its chart fills from the engine; the
// smoothed one is what the cursor readout, the overlay and the printed page read.
struct MainIndexPair
{
    BarArray index {};
    BarArray smoothed {};
};

// The state the screens share for the life of the process. Owned by main and passed by reference to
// every screen; each screen re-aims the chart surface at its own boxes.
struct AppState
{
    InstallPaths paths;
    // The index the main screen loads in place of the host type's choice (set by the headless
    // tool only).
    std::optional<float> indexCodeOverride;
    MarketData market;
    ChartSurface surface;
    ChartPitches pitches;
    StrategyIndexSeries series;
    MainIndexPair mainIndex;
    PictureShelf pictures; // the program directory's pictures, each decoded once

    // The text box bar readouts go to: the main screen's readout box, or the trend screen's.
    ReadoutBox* readoutBox = nullptr;
    QString lastBarReadout;
    QString indexText;
    QString volumeText; // labelled 万株 in the readout

    float calendarHeightFraction = 0; // a calendar strip's height over its form's height
    float wideScreen = 0; // 1 on a screen wider than 13000 twips
    std::uint8_t smoothShown = 0; // the smoothed overlay switch of the main screen
    bool smoothedLineDrawn = false; // the smoothed line is part of the main chart's picture
    float cursorBar = 0; // bar slot read out by the bar cursor
    float cursorX = 0; // left edge of the slot the cursor line stands in, chart units

    PrintLayout printLayout;
    float trendTop = 0; // padded range of the trend curve over the shown bars
    float trendBottom = 0;
    std::uint8_t activeChart = 0; // the trend screen's chart pair being drawn
};

} // namespace soramina
