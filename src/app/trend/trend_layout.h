#pragma once

#include "app/widgets/twips_rect.h"

#include <QSizeF>

#include <array>

namespace soramina {

inline constexpr int kTrendButtonCount = 2; // mnuButton(0) print, mnuButton(1) back
inline constexpr int kTrendOptionCount = 3; // C_Sel(0..2): index chart, trend chart, both

// Where the trend screen puts itself and its fixed controls, from the size of the screen in
// twips. The buttons' tops count from the form's own distance to the top of the screen.
struct TrendLayout
{
    TwipsRect form; // on the screen
    TwipsRect readout; // txtBarDisp
    TwipsRect chartArea; // the full-size chart box: ChartSurface left, top, width, height
    float calendarHeight = 0; // a date strip's height
    std::array<TwipsRect, kTrendButtonCount> buttons {};
    std::array<TwipsRect, kTrendOptionCount> options {};
};

TrendLayout LayOutTrendScreen(QSizeF screenTwips, float calendarHeightFraction);

// The two chart boxes (0: strategy index, 1: trend curve) and their date strips.
struct TaiseiBoxPlaces
{
    std::array<TwipsRect, 2> charts {};
    std::array<TwipsRect, 2> calendars {};
};

// Places the boxes of a display: in display 3 both charts at 0.6 of the chart area, chart 1
// at its top left and chart 2 at its bottom right, each with its strip below it; in display 1
// or 2 that display's pair at full size. The other pair keeps its place.
void PlaceTaiseiBoxes(const TrendLayout& layout, int chartMode, TaiseiBoxPlaces& places);

} // namespace soramina
