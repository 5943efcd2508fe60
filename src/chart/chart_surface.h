#pragma once

#include <cstdint>

namespace soramina {

// The narrower charts (the trend screen's display 3, the tactics screen) are this fraction of
// the main chart's width.
inline constexpr double kSubChartFraction = 0.6;
// The value labels' margin at the left of a full-width chart and of a narrower one.
inline constexpr std::int16_t kPlotLeft = 800;
inline constexpr std::int16_t kSubPlotLeft = 600;

class Canvas;

// The drawing state every chart shares: the boxes drawn on now, the chart box placement and
// the bar window. Each screen re-aims it at its own boxes before it draws.
//
// x runs from 0 at a box's left edge to scaleWidth at its right edge (one unit is one twip);
// window slot k spans plotLeft + k * barPitch to plotLeft + (k + 1) * barPitch and shows bar
// slot firstShownBar + k. The x range 0 to plotLeft holds the value labels.
struct ChartSurface
{
    Canvas* chart = nullptr; // the box drawn on now
    Canvas* calendar = nullptr; // the calendar strip under it
    Canvas* indicator = nullptr; // the tactics screen's volume box

    // Where the main chart box sits on its form, in twips.
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float scaleWidth = 0; // x extent of every user scale: the drawn box's width in twips
    float fullWidth = 0; // the main chart box's width, to restore scaleWidth
    float subWidth = 0; // kSubChartFraction * width

    std::int16_t plotLeft = kPlotLeft;
    std::int16_t barPitch = 0;
    std::int16_t shownBars = 0;
    std::int16_t firstShownBar = 0;

    float valueTop = 0; // value range of the index grid
    float valueBottom = 0;
    float priceTop = 0; // padded price range of the shown bars
    float priceBottom = 0;

    std::int16_t lineColor = 0; // palette number used by the line plots
};

// Bar counts and pitches found when the main screen loads (and again by the trend screen).
struct ChartPitches
{
    std::int16_t defaultShownBars = 150;
    std::int16_t mainBarPitch = 0;
    std::int16_t subBarPitch = 0; // the narrower charts of the trend and tactics screens
};

} // namespace soramina
