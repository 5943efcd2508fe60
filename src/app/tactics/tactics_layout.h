#pragma once

#include "app/widgets/twips_rect.h"

#include <QSizeF>
#include <array>

namespace soramina {

inline constexpr int kWeekOptionCount = 2;
// The tactics screen's calendar strip is this fraction of its form's height.
inline constexpr float kTacticsCalendarHeightFraction = 0.04f;

// Where the tactics screen puts itself and its controls, from the size of the screen and the
// main chart box's size (which this screen's chart reuses), all in twips.
struct TacticsLayout
{
    TwipsRect form; // on the screen
    float surfaceLeft = 0; // ChartSurface.left and .top while this screen draws
    float surfaceTop = 0;
    TwipsRect returnButton;
    TwipsRect chart;
    TwipsRect calendar;
    TwipsRect indicator; // the volume box
    TwipsRect advice;
    TwipsRect gauge; // over the right end of the advice box
    std::array<TwipsRect, kWeekOptionCount> weekOptions {}; // overlapping
};

// Controls at a fixed place on the form, whatever the size of the screen.
inline constexpr TwipsRect kTacticsTitleRect {1440, 240, 2895, 735};
inline constexpr TwipsRect kTacticsLogoRect {510, 170, 975, 795};
inline constexpr TwipsRect kTacticsBannerRect {4300, 220, 5610, 990};

TacticsLayout LayOutTacticsScreen(
    QSizeF screenTwips, float chartWidth, float chartHeight, float calendarHeightFraction);

} // namespace soramina
