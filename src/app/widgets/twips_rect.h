#pragma once

#include <QRect>
#include <QSizeF>

namespace soramina {

// A control's place on its form (or a form's place on the screen), in twips.
struct TwipsRect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float right() const { return float(double(left) + width); }
    float bottom() const { return float(double(top) + height); }
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// A form of the given size on the screen, centred across and at 0.4 of the free height.
TwipsRect PlacedFormRect(QSizeF screenTwips, float widthTwips, float heightTwips);

// The rectangle in logical pixels of the screen.
QRect PixelRect(const TwipsRect& rect);
QSize PixelSize(float widthTwips, float heightTwips);

} // namespace soramina
