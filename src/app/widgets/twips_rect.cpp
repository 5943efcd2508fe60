/*
 * Converts twips rectangles to logical pixels and places forms on a screen.
 */
#include "app/widgets/twips_rect.h"

#include "platform/display.h"

namespace soramina {

TwipsRect PlacedFormRect(QSizeF screenTwips, float widthTwips, float heightTwips)
{
    // For a 15000x10000 screen and a 6000x4000 form: left 4500, top (10000 - 4000) * 0.4 = 2400.
    return {float((screenTwips.width() - widthTwips) / 2),
        float((screenTwips.height() - heightTwips) * 0.4), widthTwips, heightTwips};
}

QRect PixelRect(const TwipsRect& rect)
{
    // The corner and the size are rounded separately; the right edge is not rounded on its own.
    return QRect(QPoint(qRound(TwipsToPixels(rect.left)), qRound(TwipsToPixels(rect.top))),
        PixelSize(rect.width, rect.height));
}

QSize PixelSize(float widthTwips, float heightTwips)
{
    return QSize(qRound(TwipsToPixels(widthTwips)), qRound(TwipsToPixels(heightTwips)));
}

} // namespace soramina
