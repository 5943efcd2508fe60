/*
 * Keeps the drawing state shared by every device: the user scale, the current position, colours,
 * pen and font. Each drawing call moves the current position, drops the drawing when a coordinate
 * cannot be mapped, and otherwise passes user coordinates to a device hook. The scale maps user
 * coordinates linearly onto twips of the box. Text extents are measured in twips and turned back
 * into user units through the same ratio.
 */
#include "platform/canvas.h"

#include "platform/display.h"

#include <QFontMetricsF>

#include <cmath>

namespace soramina {

namespace {

// Measured in twips, so dividing by the box size in twips turns an extent into user units.
QFontMetricsF TwipsMetrics(const CanvasFont& font)
{
    return QFontMetricsF(TwipsFont(font.face, font.pointSize, font.bold));
}

} // namespace

Canvas::Canvas(QSizeF sizeTwips)
    : size_(sizeTwips)
{
    setTwipsScale();
}

void Canvas::resize(QSizeF sizeTwips)
{
    const QSizeF old = size_;
    size_ = sizeTwips;
    // Only a twips scale follows the new size; a user scale keeps its numbers and stretches over
    // the resized box.
    if (!userScale_) {
        scaleWidth_ = float(size_.width());
        scaleHeight_ = float(size_.height());
    }
    deviceResize(old);
}

void Canvas::setScale(float x1, float y1, float x2, float y2)
{
    // Taking the difference in double and narrowing afterwards lets the finiteness check catch
    // overflow: x1 = -3e38 and x2 = 3e38 give 6e38, which becomes infinity as a float and is
    // refused.
    const float width = float(double(x2) - double(x1));
    const float height = float(double(y2) - double(y1));
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(width) || !std::isfinite(height)
        || width == 0 || height == 0)
        return;
    userScale_ = true;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = width;
    scaleHeight_ = height;
}

void Canvas::setTwipsScale()
{
    userScale_ = false;
    scaleLeft_ = 0;
    scaleTop_ = 0;
    scaleWidth_ = float(size_.width());
    scaleHeight_ = float(size_.height());
}

// With setScale(0, 10, 100, 0) on a 1500-twip-square box, (50, 0) maps to (750, 1500): half-way
// across, at the bottom.
QPointF Canvas::userToTwips(double x, double y) const
{
    return QPointF((x - scaleLeft_) / scaleWidth_ * size_.width(),
        (y - scaleTop_) / scaleHeight_ * size_.height());
}

QPointF Canvas::twipsToUser(QPointF twips) const
{
    return QPointF(scaleLeft_ + twips.x() / size_.width() * scaleWidth_,
        scaleTop_ + twips.y() / size_.height() * scaleHeight_);
}

void Canvas::setCurrentPosition(float x, float y)
{
    currentX_ = x;
    currentY_ = y;
}

void Canvas::setLineWidth(int pixels)
{
    // Zero and negative widths become 1.
    lineWidth_ = pixels < 1 ? 1 : pixels;
}

LineStyle Canvas::penStyle() const
{
    return lineWidth_ > 1 ? LineStyle::Solid : lineStyle_;
}

// Refuses NaN and infinities, and an empty box or zero extent, where the mapping would divide by
// zero.
bool Canvas::mappable(double x, double y) const
{
    return std::isfinite(x) && std::isfinite(y) && scaleWidth_ != 0 && scaleHeight_ != 0
        && !size_.isEmpty();
}

void Canvas::point(float x, float y)
{
    point(x, y, foreColor_);
}

void Canvas::point(float x, float y, const QColor& color)
{
    // The position moves even when the point is not drawn.
    setCurrentPosition(x, y);
    if (mappable(x, y))
        devicePoint(x, y, color);
}

void Canvas::line(float x1, float y1, float x2, float y2)
{
    line(x1, y1, x2, y2, foreColor_);
}

void Canvas::line(float x1, float y1, float x2, float y2, const QColor& color)
{
    setCurrentPosition(x2, y2);
    if (mappable(x1, y1) && mappable(x2, y2))
        deviceLine(x1, y1, x2, y2, color);
}

void Canvas::box(float x1, float y1, float x2, float y2)
{
    box(x1, y1, x2, y2, foreColor_);
}

void Canvas::box(float x1, float y1, float x2, float y2, const QColor& color)
{
    anyBox(x1, y1, x2, y2, color, false);
}

void Canvas::filledBox(float x1, float y1, float x2, float y2)
{
    filledBox(x1, y1, x2, y2, foreColor_);
}

void Canvas::filledBox(float x1, float y1, float x2, float y2, const QColor& color)
{
    anyBox(x1, y1, x2, y2, color, true);
}

void Canvas::anyBox(float x1, float y1, float x2, float y2, const QColor& color, bool filled)
{
    setCurrentPosition(x2, y2);
    if (mappable(x1, y1) && mappable(x2, y2))
        deviceBox(x1, y1, x2, y2, color, filled);
}

void Canvas::print(const QString& text, TextEnd end)
{
    const float x = currentX_;
    const float y = currentY_;
    // Empty text draws nothing but still ends the line below.
    if (!text.isEmpty() && mappable(x, y))
        deviceText(x, y, text, foreColor_);
    // With an empty box the position stays, since converting the metrics would divide by zero.
    if (size_.isEmpty())
        return;
    const QFontMetricsF metrics = TwipsMetrics(font_);
    if (end == TextEnd::NewLine) {
        currentX_ = scaleLeft_;
        // A 240-twip line in a 1500-twip-high box with scale height 100 moves y by 16; with a
        // negative scale height, y decreases.
        currentY_ = float(double(y) + metrics.height() / size_.height() * scaleHeight_);
    } else {
        currentX_
            = float(double(x) + metrics.horizontalAdvance(text) / size_.width() * scaleWidth_);
    }
}

float Canvas::textWidth(const QString& text) const
{
    if (size_.isEmpty())
        return 0;
    // The absolute value gives a magnitude whichever way the axis runs.
    return float(TwipsMetrics(font_).horizontalAdvance(text) / size_.width()
        * std::abs(double(scaleWidth_)));
}

float Canvas::textHeight() const
{
    if (size_.isEmpty())
        return 0;
    return float(TwipsMetrics(font_).height() / size_.height() * std::abs(double(scaleHeight_)));
}

void Canvas::drawPicture(const QImage& picture, float x, float y, float width, float height)
{
    // Both corners must be mappable, or nothing is drawn.
    if (!picture.isNull() && mappable(x, y) && mappable(double(x) + width, double(y) + height))
        devicePicture(picture, x, y, width, height);
}

void Canvas::drawPicture(const QImage& picture, float x, float y)
{
    if (size_.isEmpty())
        return;
    // 100 pixels give 1500 twips, which in a 3000-twip box with scale width 200 is 100 user units;
    // the sign follows the scale, so the picture extends the way the axes run.
    const double width = picture.width() * kTwipsPerImagePixel / size_.width() * scaleWidth_;
    const double height = picture.height() * kTwipsPerImagePixel / size_.height() * scaleHeight_;
    drawPicture(picture, x, y, float(width), float(height));
}

void Canvas::clear()
{
    deviceClear(backColor_);
    // The position goes to user (0, 0), not to the scale's top-left.
    setCurrentPosition(0, 0);
}

void Canvas::clipTo(float x1, float y1, float x2, float y2)
{
    // The cut is fixed in twips now, so a later scale change does not move it; normalizing gives a
    // positive size when axes run backwards.
    clip_ = QRectF(userToTwips(x1, y1), userToTwips(x2, y2)).normalized();
    deviceClipChanged();
}

void Canvas::noClip()
{
    clip_.reset();
    deviceClipChanged();
}

} // namespace soramina
