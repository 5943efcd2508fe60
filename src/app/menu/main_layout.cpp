/*
 * Computes the main screen's geometry in twips from the screen size. The form is a fixed share of
 * the screen; the readout, chart and calendar strip are stacked downward inside it; the six
 * buttons form a column beside the chart.
 */
#include "app/menu/main_layout.h"

namespace soramina {
namespace {

constexpr float kReadoutLeft = 500;
constexpr float kReadoutTop = 1320;
constexpr float kReadoutHeight = 270;
constexpr float kButtonWidth = 1400;
constexpr float kButtonHeight = 770;
constexpr float kButtonSpacing = 890;
constexpr float kButtonRaise = 250;
constexpr float kNarrowButtonLeft = 9450;
constexpr float kWideButtonGap = 650;

} // namespace

bool IsWideScreen(QSizeF screenTwips)
{
    // Strictly greater, so a screen exactly 13000 twips wide counts as narrow.
    return screenTwips.width() > 13000;
}

MainLayout LayOutMainScreen(QSizeF screenTwips, float calendarHeightFraction)
{
    const double screenWidth = screenTwips.width();
    const double screenHeight = screenTwips.height();
    MainLayout layout;
    layout.wideScreen = IsWideScreen(screenTwips);

    // The form takes 92% of the screen's width and 85% of its height; PlacedFormRect decides where
    // it sits.
    layout.form = PlacedFormRect(
        screenTwips, float(screenWidth * 0.92), float(screenHeight * 0.85));
    const TwipsRect& form = layout.form;

    const float chartWidth = float(double(form.width) * 0.8);
    const float chartHeight = float(double(form.height) * 0.6);
    layout.readout = {kReadoutLeft, kReadoutTop, chartWidth, kReadoutHeight};
    // Each box starts where the one above ends. With a form 10000 twips high, the readout spans
    // 1320..1590, the chart 1590 onward for 6000 twips, and the calendar takes 5% of the form
    // height (500) when the fraction is 0.05.
    layout.chart = {kReadoutLeft, layout.readout.bottom(), chartWidth, chartHeight};
    layout.calendar = {kReadoutLeft, layout.chart.bottom(), chartWidth,
        float(double(form.height) * calendarHeightFraction)};

    const float buttonLeft
        = layout.wideScreen ? float(double(chartWidth) + kWideButtonGap) : kNarrowButtonLeft;
    for (int k = 0; k < kMainButtonCount; ++k) {
        const float top
            = float(double(layout.chart.top) - kButtonRaise + k * double(kButtonSpacing));
        layout.buttons[k] = {buttonLeft, top, kButtonWidth, kButtonHeight};
    }
    return layout;
}

} // namespace soramina
