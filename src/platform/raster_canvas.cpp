/*
 * Draws the canvas's operations into a persistent RGB32 image held in image_, sized to the box in
 * logical pixels times the device pixel ratio. User coordinates go through twips to logical pixels
 * (userToPixels), and QPainter scales them by the ratio the image carries; points are instead
 * written straight into scan lines on whole device pixels. Each drawing reaches the image through
 * writableImage, which throws std::bad_alloc rather than write into a null buffer, and ends with
 * notify so the owner can repaint. Resizes and ratio changes build a fresh blank image and copy
 * the old one into it.
 */
#include "platform/raster_canvas.h"

#include "platform/display.h"
#include "platform/memory_shortage.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <new>

namespace soramina {

namespace {

// The pen is cosmetic, so its width counts device pixels whatever the image's scale: width 2 at
// ratio 1.5 is 3 device pixels, and the dash pattern {1, 1} gives dots and gaps one pen width
// long.
QPen ScreenPen(const QColor& color, int widthPixels, double ratio, LineStyle style)
{
    QPen pen(color);
    pen.setCosmetic(true);
    pen.setWidthF(widthPixels * ratio);
    if (style == LineStyle::Dotted)
        pen.setDashPattern({1.0, 1.0});
    if (widthPixels > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        // Square caps reach half a width past each end, so a one-pixel line also covers its end
        // points.
        pen.setCapStyle(Qt::SquareCap);
    }
    return pen;
}

} // namespace

// A ratio or twips per pixel of zero, below zero or NaN falls back to 1.0 and to the display's own
// value.
RasterCanvas::RasterCanvas(QSizeF sizeTwips, double devicePixelRatio, double twipsPerPixel)
    : Canvas(sizeTwips)
    , devicePixelRatio_(devicePixelRatio > 0 ? devicePixelRatio : 1.0)
    , twipsPerPixel_(twipsPerPixel > 0 ? twipsPerPixel : TwipsPerPixel())
{
    image_ = blankImage();
}

QImage RasterCanvas::blankImage() const
{
    const QSize logical = pixelSize();
    // The physical size is rounded up: 101 x 51 logical pixels at ratio 1.25 give 127 x 64.
    QImage image(int(std::ceil(logical.width() * devicePixelRatio_)),
        int(std::ceil(logical.height() * devicePixelRatio_)), QImage::Format_RGB32);
    // Every drawing writes into it, some through its lines directly.
    CheckAllocated(image);
    image.setDevicePixelRatio(devicePixelRatio_);
    // Filled with the canvas's back colour so a fresh or resized box starts blank.
    image.fill(backColor());
    return image;
}

QSize RasterCanvas::pixelSize() const
{
    const QSizeF twips = sizeTwips();
    // Twips are rounded to whole logical pixels, never below 1 so the image is never null: 15000
    // twips at 15 twips per pixel give 1000, and a zero width gives 1.
    return QSize(std::max(1, int(std::lround(twips.width() / twipsPerPixel_))),
        std::max(1, int(std::lround(twips.height() / twipsPerPixel_))));
}

void RasterCanvas::setDevicePixelRatio(double ratio)
{
    // The negated test also turns away NaN; an unchanged ratio leaves the image as it is.
    if (!(ratio > 0) || ratio == devicePixelRatio_)
        return;
    devicePixelRatio_ = ratio;
    // deviceResize rebuilds the image at the new ratio and rescales the old contents into it.
    deviceResize(sizeTwips());
}

bool RasterCanvas::restoreImage(const QImage& kept)
{
    // Both pixel size and ratio must match, so a kept image never stands in for a box of another
    // size.
    if (kept.isNull() || kept.size() != image_.size()
        || kept.devicePixelRatio() != image_.devicePixelRatio())
        return false;
    // The kept image is shared, not copied; the next drawing copies it through writableImage, so
    // the caller's copy stays untouched.
    image_ = kept;
    notify();
    return true;
}

QPointF RasterCanvas::userToPixels(double x, double y) const
{
    // 1500 twips at 15 twips per pixel is 100 logical pixels.
    return userToTwips(x, y) / twipsPerPixel_;
}

QPointF RasterCanvas::pixelsToUser(QPointF pixels) const
{
    return twipsToUser(pixels * twipsPerPixel_);
}

QImage& RasterCanvas::writableImage()
{
    // An image shared with a copy (a kept background, a picture of the widget) is copied on the
    // first write; the copy is the allocation that may fail, and then the lines are null.
    if (image_.bits() == nullptr)
        throw std::bad_alloc();
    return image_;
}

void RasterCanvas::notify()
{
    // A canvas with no handler set draws without telling anyone.
    if (changed_)
        changed_();
}

void RasterCanvas::devicePoint(float x, float y, const QColor& color)
{
    // A dot of the line width in screen pixels, on whole device pixels so that dotted lines
    // stay crisp.
    const QPointF at = userToPixels(x, y) * devicePixelRatio_;
    // Width 1 at ratio 2 gives 2 device pixels; the size never drops below 1.
    const int size = std::max(1, int(std::lround(lineWidth() * devicePixelRatio_)));
    // Centring: at x = 10.4 with size 3, left = floor(9.4) = 9, so the dot covers columns 9 to 11.
    const double left = std::floor(at.x() - (size - 1) / 2.0);
    const double top = std::floor(at.y() - (size - 1) / 2.0);
    // A dot wholly off the image draws nothing and does not notify.
    if (left + size <= 0 || top + size <= 0 || left >= image_.width() || top >= image_.height())
        return;
    const int x0 = std::max(0, int(left));
    const int y0 = std::max(0, int(top));
    const int x1 = std::min(image_.width(), int(left) + size);
    const int y1 = std::min(image_.height(), int(top) + size);
    const QRgb rgb = color.rgb();
    for (int row = y0; row < y1; ++row) {
        // Each row pointer is taken through writableImage, so a shared image is detached at the
        // first row before any pixel is written.
        auto* line = reinterpret_cast<QRgb*>(writableImage().scanLine(row));
        std::fill(line + x0, line + x1, rgb);
    }
    notify();
}

void RasterCanvas::deviceLine(float x1, float y1, float x2, float y2, const QColor& color)
{
    // QPainter on the image applies its device pixel ratio, so the ends given in logical pixels
    // land on device pixels.
    QPainter painter(&writableImage());
    painter.setPen(ScreenPen(color, lineWidth(), devicePixelRatio_, penStyle()));
    painter.drawLine(userToPixels(x1, y1), userToPixels(x2, y2));
    painter.end();
    notify();
}

void RasterCanvas::deviceBox(
    float x1, float y1, float x2, float y2, const QColor& color, bool filled)
{
    const QRectF rect = QRectF(userToPixels(x1, y1), userToPixels(x2, y2)).normalized();
    QPainter painter(&writableImage());
    if (filled)
        painter.fillRect(rect, color);
    painter.setPen(ScreenPen(color, lineWidth(), devicePixelRatio_, penStyle()));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.end();
    notify();
}

void RasterCanvas::deviceText(float x, float y, const QString& text, const QColor& color)
{
    // Text is placed by its metrics in twips and drawn at the same size in device pixels
    // without a painter transform: transformed text loses the synthetic bold of faces that
    // have no bold style.
    const CanvasFont& canvasFont = font();
    QFont font = TwipsFont(canvasFont.face, canvasFont.pointSize, canvasFont.bold);
    const double ascent = QFontMetricsF(font).ascent();
    // At ratio 2 and 15 twips per pixel, each twip is 2/15 of a device pixel.
    const double devicePerTwip = devicePixelRatio_ / twipsPerPixel_;
    // With the ratio set to 1 the painter draws in device pixels with no scale; the ratio is put
    // back after drawing.
    writableImage().setDevicePixelRatio(1);
    // The font's pixel size is counted in twips here; it becomes device pixels and then points at
    // the image's dpi, e.g. 180 twips at 2/15 give 24 device pixels, which at 96 dpi is 24 * 72 /
    // 96 = 18 points.
    font.setPointSizeF(font.pixelSize() * devicePerTwip * 72.0 / image_.logicalDpiY());
    const QPointF topLeft = userToTwips(x, y) * devicePerTwip;
    QPainter painter(&writableImage());
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    // The ascent, measured on the twips font, is scaled the same way so that the top of the text
    // sits at (x, y).
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + ascent * devicePerTwip), text);
    painter.end();
    image_.setDevicePixelRatio(devicePixelRatio_);
    notify();
}

void RasterCanvas::devicePicture(const QImage& picture, float x, float y, float width, float height)
{
    const QRectF target
        = QRectF(userToPixels(x, y), userToPixels(double(x) + width, double(y) + height))
              .normalized();
    QPainter painter(&writableImage());
    // Smooth scaling for pictures drawn larger or smaller than their own pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.end();
    notify();
}

void RasterCanvas::deviceClear(const QColor& color)
{
    writableImage().fill(color);
    notify();
}

void RasterCanvas::deviceResize(QSizeF)
{
    // old still shares the former pixels, so they stay intact while image_ is replaced.
    const QImage old = image_;
    image_ = blankImage();
    QPainter painter(&writableImage());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn at its logical size from the top-left corner, so contents keep their place: a larger
    // box shows back colour beyond them, a smaller one crops them, and a new ratio rescales them.
    painter.drawImage(QRectF(QPointF(0, 0), old.deviceIndependentSize()), old);
    painter.end();
    notify();
}

} // namespace soramina
