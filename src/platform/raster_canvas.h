#pragma once

#include "platform/canvas.h"

#include <functional>

namespace soramina {

// A canvas on a QImage: the persistent image of a picture box on screen, or a PNG export.
// The image has (box size in pixels) x devicePixelRatio pixels and carries that ratio, so a
// widget paints it sharply on a HiDPI screen. Line widths and points are screen pixels.
class RasterCanvas : public Canvas
{
public:
    explicit RasterCanvas(QSizeF sizeTwips, double devicePixelRatio = 1.0,
        double twipsPerPixel = 0.0); // 0: the display's twips per pixel

    const QImage& image() const { return image_; }
    double devicePixelRatio() const { return devicePixelRatio_; }
    // A new ratio (another screen) redraws nothing: the image is rescaled and redrawn by the
    // next drawing of its owner.
    void setDevicePixelRatio(double ratio);
    double twipsPerPixel() const { return twipsPerPixel_; }
    // Logical pixels of the box (what a widget's paint and mouse events use).
    QPointF userToPixels(double x, double y) const;
    QPointF pixelsToUser(QPointF pixels) const;
    // Puts back an image taken earlier from image(), e.g. a background kept to start drawings
    // from. Returns false and changes nothing when the box has since changed its pixel size or
    // ratio.
    bool restoreImage(const QImage& kept);
    // Called after every drawing operation, e.g. to schedule a repaint of the widget.
    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

protected:
    void devicePoint(float x, float y, const QColor& color) override;
    void deviceLine(float x1, float y1, float x2, float y2, const QColor& color) override;
    void deviceBox(
        float x1, float y1, float x2, float y2, const QColor& color, bool filled) override;
    void deviceText(float x, float y, const QString& text, const QColor& color) override;
    void devicePicture(const QImage& picture, float x, float y, float width, float height) override;
    void deviceClear(const QColor& color) override;
    void deviceResize(QSizeF oldSizeTwips) override;

private:
    QSize pixelSize() const;
    QImage blankImage() const;
    // The image, its own (not shared) for a write; std::bad_alloc when that takes memory there
    // is not.
    QImage& writableImage();
    void notify();

    double devicePixelRatio_;
    double twipsPerPixel_;
    QImage image_;
    std::function<void()> changed_;
};

} // namespace soramina
