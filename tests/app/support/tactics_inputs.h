#pragma once

#include "app/menu/main_layout.h"
#include "app/tactics/tactics_screen.h"
#include "chart/chart_surface.h"
#include "data/market_data.h"

#include <QSizeF>
#include <QString>

#include <memory>

namespace soramina {

// Everything the tactics screen reads and writes of the shared state, held in one place for a
// test or a benchmark to fill in and read back.
struct TacticsInputs
{
    MarketData market;
    ChartSurface surface;
    ChartPitches pitches;
    float calendarHeightFraction = 0.05f;
    QString adviceDir;

    // The chart's place as the main screen leaves it on a screen of `screenTwips`.
    void placeMainChart(QSizeF screenTwips)
    {
        const MainLayout main = LayOutMainScreen(screenTwips, calendarHeightFraction);
        surface.left = main.chart.left;
        surface.top = main.chart.top;
        surface.width = surface.fullWidth = surface.scaleWidth = main.chart.width;
        surface.height = main.chart.height;
    }

    std::unique_ptr<TacticsScreen> open(QSizeF screenTwips)
    {
        return std::make_unique<TacticsScreen>(
            TacticsState {surface, pitches, market, calendarHeightFraction, adviceDir},
            screenTwips);
    }
};

} // namespace soramina
