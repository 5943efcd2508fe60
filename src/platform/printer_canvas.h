#pragma once

#include "platform/canvas.h"

#include <QPainter>

class QPagedPaintDevice;

namespace soramina {

// A canvas on a printer page (QPrinter, or QPdfWriter for a file). User units start as twips
// from the top-left corner of the printable area. A line width of n is n printer pixels of a
// 600 dpi printer (n * 2.4 twips); pictures at natural size are 15 twips per image pixel.
class PrinterCanvas : public Canvas
{
public:
    // Starts the document; isActive() tells whether the device accepted it.
    explicit PrinterCanvas(QPagedPaintDevice& device);
    // Ends the document if endDocument() was not called.
    ~PrinterCanvas() override;

    bool isActive() const { return painter_.isActive(); }
    QSizeF pageSizeTwips() const override { return pageSize_; }
    void endDocument() override;

protected:
    void devicePoint(float x, float y, const QColor& color) override;
    void deviceLine(float x1, float y1, float x2, float y2, const QColor& color) override;
    void deviceBox(
        float x1, float y1, float x2, float y2, const QColor& color, bool filled) override;
    void deviceText(float x, float y, const QString& text, const QColor& color) override;
    void devicePicture(const QImage& picture, float x, float y, float width, float height) override;
    void deviceClear(const QColor& color) override;
    void deviceResize(QSizeF oldSizeTwips) override;
    void deviceClipChanged() override;

private:
    QPen pen(const QColor& color) const;

    QPainter painter_;
    QSizeF pageSize_;
};

} // namespace soramina
