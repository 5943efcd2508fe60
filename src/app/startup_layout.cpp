/*
 * Places a form of a given size in twips: centred across the screen and set 0.4 of the way down
 * the free height.
 */
#include "app/startup_layout.h"

namespace soramina {

TwipsRect SplashRect(QSizeF screenTwips)
{
    return PlacedFormRect(
        screenTwips, float(screenTwips.width() * 0.65), float(screenTwips.height() * 0.637));
}

TwipsRect PlacedFormRect(QSizeF screenTwips, float widthTwips, float heightTwips)
{
    // A form larger than the screen gets a negative left or top.
    return {float((screenTwips.width() - widthTwips) / 2),
        float((screenTwips.height() - heightTwips) * 0.4), widthTwips, heightTwips};
}

} // namespace soramina
