/*
 * Sizes the splash window at fixed shares of the screen and lets PlacedFormRect place it.
 */
#include "app/startup/startup_layout.h"

namespace soramina {

TwipsRect SplashRect(QSizeF screenTwips)
{
    return PlacedFormRect(
        screenTwips, float(screenTwips.width() * 0.65), float(screenTwips.height() * 0.637));
}

} // namespace soramina
