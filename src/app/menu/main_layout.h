#pragma once

#include "app/widgets/twips_rect.h"

#include <QSizeF>
#include <array>

namespace soramina {

inline constexpr int kMainButtonCount = 6;
// The menu buttons, top to bottom.
inline constexpr int kHostButton = 0; // starts the host program
inline constexpr int kTrendButton = 1;
inline constexpr int kSmoothingButton = 2; // the smoothed line over the chart, on and off
inline constexpr int kTacticsButton = 3;
inline constexpr int kPrintButton = 4;
inline constexpr int kEndButton = 5;

// Where the main screen puts itself and its controls, from the size of the screen in twips.
struct MainLayout
{
    TwipsRect form; // on the screen
    TwipsRect readout;
    TwipsRect chart;
    TwipsRect calendar;
    std::array<TwipsRect, kMainButtonCount> buttons {}; // top to bottom
    bool wideScreen = false;
};

// Controls at a fixed place on the form, whatever the size of the screen.
inline constexpr TwipsRect kMainTitleRect {1440, 360, 2895, 735};
inline constexpr TwipsRect kMainPortraitRect {510, 280, 975, 795};
inline constexpr TwipsRect kMainBannerRect {4300, 345, 5610, 990};

// The whole layout of the load, buttons included.
MainLayout LayOutMainScreen(QSizeF screenTwips, float calendarHeightFraction);

// A screen is wide when it is more than 13000 twips across.
bool IsWideScreen(QSizeF screenTwips);

} // namespace soramina
