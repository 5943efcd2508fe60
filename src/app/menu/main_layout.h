#pragma once

#include "app/widgets/twips_rect.h"

#include <QSizeF>
#include <array>

namespace soramina {

inline constexpr int kMainButtonCount = 6;

// Where the main screen puts itself and its controls, from the size of the screen in twips.
struct MainLayout
{
    TwipsRect form; // on the screen
    TwipsRect readout; // txtBarDisp
    TwipsRect chart; // PicChart
    TwipsRect calendar; // PicCalender
    std::array<TwipsRect, kMainButtonCount> buttons {}; // mnuButton(0..5), top to bottom
    bool wideScreen = false;
};

// Controls that keep the place they were designed at.
inline constexpr TwipsRect kMainTitleRect {1440, 360, 2895, 735}; // Title1
inline constexpr TwipsRect kMainPortraitRect {510, 280, 975, 795}; // Picture1
inline constexpr TwipsRect kMainBannerRect {4300, 345, 5610, 990}; // Picture2

// The whole layout of the load, buttons included.
MainLayout LayOutMainScreen(QSizeF screenTwips, float calendarHeightFraction);

// A screen is wide when it is more than 13000 twips across.
bool IsWideScreen(QSizeF screenTwips);

} // namespace soramina
