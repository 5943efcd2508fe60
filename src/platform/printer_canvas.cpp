/*
 * Draws the canvas's operations onto a paged paint device through one QPainter whose coordinates
 * are twips of the printable area. The constructor begins the painter and scales it from twips to
 * device dots, so each device method passes userToTwips results straight to it. When begin fails,
 * every device method returns at once and nothing is drawn. Line widths and dotted guides come
 * from pen(), and endDocument or the destructor ends the painter once.
 */
#include "platform/printer_canvas.h"

#include "platform/display.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>

namespace soramina {

namespace {

// Line widths count printer pixels of a 600 dpi printer.
constexpr double kTwipsPerPrinterPixel = kTwipsPerInch / 600.0;
// Dotted lines on paper: dots and gaps of a screen pixel's size, so the guides read as dots.
constexpr double kDotTwips = 15.0;

// Turns the millimetre rectangles of the page layout into twips.
constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;

// Millimetres keep the exact paper sizes (inches and points are rounded).
QSizeF PrintableSizeTwips(const QPagedPaintDevice& device)
{
    return device.pageLayout().paintRect(QPageLayout::Millimeter).size() * kTwipsPerMillimetre;
}

} // namespace

// The canvas is sized to the printable rectangle inside the margins, while pageSize_ keeps the
// whole sheet.
PrinterCanvas::PrinterCanvas(QPagedPaintDevice& device)
    : Canvas(PrintableSizeTwips(device))
    , pageSize_(device.pageLayout().fullRect(QPageLayout::Millimeter).size() * kTwipsPerMillimetre)
{
    // A device that refuses the document leaves the painter inactive; isActive() reports it and
    // every drawing below becomes a no-op.
    if (!painter_.begin(&device))
        return;
    // Device dots per twip: at 1200 dpi this is 1200 / 1440, about 0.83, so painter coordinates
    // are twips from here on.
    painter_.scale(device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
}

PrinterCanvas::~PrinterCanvas()
{
    // Ending only an active painter lets endDocument and the destructor both run without ending
    // twice.
    if (painter_.isActive())
        painter_.end();
}

void PrinterCanvas::endDocument()
{
    if (painter_.isActive())
        painter_.end();
}

QPen PrinterCanvas::pen(const QColor& color) const
{
    // A line width of 2 gives 4.8 twips.
    const double width = lineWidth() * kTwipsPerPrinterPixel;
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (penStyle() == LineStyle::Dotted) {
        pen.setCapStyle(Qt::FlatCap);
        // Qt counts dash lengths in pen widths, so 15 twips is divided by the width: at 2.4 twips
        // that is 6.25 widths of dot and 6.25 of gap. Flat caps keep the caps from eating into the
        // gaps.
        pen.setDashPattern({kDotTwips / width, kDotTwips / width});
    }
    return pen;
}

void PrinterCanvas::devicePoint(float x, float y, const QColor& color)
{
    if (!painter_.isActive())
        return;
    // A point is a filled square one line width across, centred on its position.
    const double size = lineWidth() * kTwipsPerPrinterPixel;
    const QPointF at = userToTwips(x, y);
    painter_.fillRect(QRectF(at.x() - size / 2, at.y() - size / 2, size, size), color);
}

void PrinterCanvas::deviceLine(float x1, float y1, float x2, float y2, const QColor& color)
{
    if (!painter_.isActive())
        return;
    painter_.setPen(pen(color));
    painter_.drawLine(userToTwips(x1, y1), userToTwips(x2, y2));
}

void PrinterCanvas::deviceBox(
    float x1, float y1, float x2, float y2, const QColor& color, bool filled)
{
    if (!painter_.isActive())
        return;
    // Normalized so that corners given in any order give the same rectangle.
    const QRectF rect = QRectF(userToTwips(x1, y1), userToTwips(x2, y2)).normalized();
    if (filled)
        painter_.fillRect(rect, color);
    painter_.setPen(pen(color));
    // The painter persists between calls, so the brush is cleared here to keep drawRect to an
    // outline after the fill.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rect);
}

void PrinterCanvas::deviceText(float x, float y, const QString& text, const QColor& color)
{
    if (!painter_.isActive())
        return;
    const QFont font = TwipsFont(this->font().face, this->font().pointSize, this->font().bold);
    const QPointF topLeft = userToTwips(x, y);
    painter_.setFont(font);
    painter_.setPen(color);
    // drawText places the baseline at its point, so the ascent is added to put the top of the text
    // at (x, y).
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font).ascent()), text);
}

void PrinterCanvas::devicePicture(
    const QImage& picture, float x, float y, float width, float height)
{
    if (!painter_.isActive())
        return;
    // The far corner is summed in double so that float rounding does not shift it before
    // conversion.
    const QRectF target
        = QRectF(userToTwips(x, y), userToTwips(double(x) + width, double(y) + height))
              .normalized();
    painter_.drawImage(target, picture);
}

// A page has nothing to clear: it starts blank and is only drawn on.
void PrinterCanvas::deviceClear(const QColor&) { }

// The page's size comes from the device, so a resize has nothing to redraw.
void PrinterCanvas::deviceResize(QSizeF) { }

void PrinterCanvas::deviceClipChanged()
{
    if (!painter_.isActive())
        return;
    // The clip is kept in twips, the painter's own units after the scale, so it is set unchanged;
    // no clip turns clipping off.
    if (clipTwips())
        painter_.setClipRect(*clipTwips());
    else
        painter_.setClipping(false);
}

} // namespace soramina
