#pragma once

#include "app/widgets/twips_rect.h"

#include <QSizeF>

#include <array>
#include <cstddef>

namespace soramina {

inline constexpr int kTrendButtonCount = 2;
// The buttons' places, top to bottom.
inline constexpr std::size_t kTrendPrintButton = 0;
inline constexpr std::size_t kTrendBackButton = 1;
inline constexpr int kTrendOptionCount = 3; // index chart, trend chart, both

// The widest bar pitch tried when the shown bars are fitted into a chart: the trend charts stay
// narrower than the main chart's 301.
inline constexpr int kTrendLargestPitch = 101;

// Where the trend screen puts itself and its fixed controls, from the size of the screen in
// twips. The buttons' tops count from the form's own distance to the top of the screen.
struct TrendLayout
{
    TwipsRect form; // on the screen
    TwipsRect readout;
    TwipsRect chartArea; // the full-size chart box: ChartSurface left, top, width, height
    float calendarHeight = 0; // a date strip's height
    std::array<TwipsRect, kTrendButtonCount> buttons {};
    std::array<TwipsRect, kTrendOptionCount> options {};
};

TrendLayout LayOutTrendScreen(QSizeF screenTwips, float calendarHeightFraction);

// The two chart boxes (0: strategy index, 1: trend curve) and their date strips.
struct TrendBoxPlaces
{
    std::array<TwipsRect, 2> charts {};
    std::array<TwipsRect, 2> calendars {};
};

// Places the boxes of a display: in display 3 both charts at 0.6 of the chart area, chart 1
// at its top left and chart 2 at its bottom right, each with its strip below it; in display 1
// or 2 that display's pair at full size. The other pair keeps its place.
void PlaceTrendBoxes(const TrendLayout& layout, int chartMode, TrendBoxPlaces& places);

} // namespace soramina
