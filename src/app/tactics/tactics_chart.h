#pragma once

#include "chart/chart_surface.h"
#include "data/market_data.h"

#include <QString>

#include <optional>

namespace soramina {

class AdviceBox;
class Canvas;

// What the tactics screen reads and writes of the shared state.
struct TacticsState
{
    ChartSurface& surface;
    const ChartPitches& pitches;
    MarketData& market; // lastBar moves for last week's chart and is always given back
    float& calendarHeightFraction;
    const QString& adviceDir; // where the advice files lie: the program directory
};

// The boxes of the tactics screen.
struct TacticsBoxes
{
    Canvas* chart = nullptr;
    Canvas* calendar = nullptr;
    Canvas* indicator = nullptr; // the volume
    Canvas* gauge = nullptr;
    AdviceBox* advice = nullptr;
};

// Procedure SenryakuSiji: the chart of the week `weeksBack` weeks before this one: this week (0)
// ends at the saved last bar, last week (1) one bar earlier, and so on. Candles with the 13- and
// 26-week averages, the volume, the gauge and the advice, drawn as if that week's bar were the last
// one. The chart surface is aimed at the boxes; lastBar is the week's last bar only during the
// call. Returns the whole number the gauge shows, if the bars are weekly.
std::optional<float> DrawTacticsScreen(
    TacticsState& state, const TacticsBoxes& boxes, float tacticsBarPitch, int weeksBack);

} // namespace soramina
