/*
 * Turns twips rectangles and sizes into pixels, rounding left, top, width and height each on its
 * own to the nearest pixel.
 */
#include "app/twips_rect.h"

#include "platform/display.h"

namespace soramina {

QRect PixelRect(const TwipsRect& rect)
{
    return QRect(QPoint(qRound(TwipsToPixels(rect.left)), qRound(TwipsToPixels(rect.top))),
        PixelSize(rect.width, rect.height));
}

QSize PixelSize(float widthTwips, float heightTwips)
{
    return QSize(qRound(TwipsToPixels(widthTwips)), qRound(TwipsToPixels(heightTwips)));
}

} // namespace soramina
