#pragma once

#include "app/trend/trend_screen.h"
#include "chart/chart_surface.h"
#include "data/market_data.h"
#include "engine/strategy_index.h"
#include "platform/picture_file.h"
#include "print/print_layout.h"

#include <QString>

#include <cstdint>

namespace soramina {

// Everything the trend screen reads and writes of the shared state, held in one place for a
// test or a benchmark to fill in and read back.
struct TrendInputs
{
    MarketData market;
    ChartSurface surface;
    ChartPitches pitches;
    StrategyIndexSeries series;
    float trendTop = 0;
    float trendBottom = 0;
    std::uint8_t activeChart = 0;
    PrintLayout printLayout;
    QString lastBarReadout;
    PictureShelf pictures;
    QString programDir;

    TrendScreenState screenState()
    {
        return {{surface, pitches, market, series, trendTop, trendBottom, activeChart}, printLayout,
            lastBarReadout, pictures, programDir};
    }
};

} // namespace soramina
