#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace soramina {

enum class LineStyle { Solid, Dotted };

// Whether printed text ends its line (the position goes to the left of the scale, one line
// down) or continues it (the position stays at the end of the text).
enum class TextEnd { NewLine, Continue };

// Font of a canvas as the screens name it: a Windows face name (mapped to an installed face
// when drawn), a size in points and the weight.
struct CanvasFont
{
    QString face = QStringLiteral("ＭＳ Ｐゴシック");
    double pointSize = 9;
    bool bold = false;
};

// A picture box's drawing model. Coordinates are in the user scale: (x1, y1) is the top-left
// corner of the box, (x2, y2) the bottom-right, so y2 < y1 makes larger values higher. Until a
// scale is set the scale is twips from the top-left corner. Lines, points and boxes move the
// current position to their (last) end point; text is printed with its top-left corner at the
// current position.
//
// The drawing state lives here so that every device behaves alike; a device only realises the
// operations below in twips of the box.
class Canvas
{
public:
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The drawing area in twips: the box's inside, or the printable area of a page.
    QSizeF sizeTwips() const { return size_; }
    // The paper size for a printer page, the box size for everything else.
    virtual QSizeF pageSizeTwips() const { return size_; }
    // A box keeps its image (top-left aligned) when it is resized; a user scale stays as set.
    void resize(QSizeF sizeTwips);

    // A scale with a zero extent cannot map anything and leaves the scale as it was.
    void setScale(float x1, float y1, float x2, float y2);
    void setTwipsScale();
    float scaleLeft() const { return scaleLeft_; }
    float scaleTop() const { return scaleTop_; }
    float scaleWidth() const { return scaleWidth_; }
    float scaleHeight() const { return scaleHeight_; }
    QPointF userToTwips(double x, double y) const;
    QPointF twipsToUser(QPointF twips) const;

    float currentX() const { return currentX_; }
    float currentY() const { return currentY_; }
    void setCurrentX(float x) { currentX_ = x; }
    void setCurrentY(float y) { currentY_ = y; }
    void setCurrentPosition(float x, float y);

    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color) { foreColor_ = color; }
    QColor backColor() const { return backColor_; }
    // Takes effect at the next clear().
    void setBackColor(const QColor& color) { backColor_ = color; }
    // Width in screen pixels, as a picture box counts it (a printer counts printer pixels).
    int lineWidth() const { return lineWidth_; }
    void setLineWidth(int pixels);
    // Dotted applies to lines of width 1 only; wider lines are drawn solid.
    LineStyle lineStyle() const { return lineStyle_; }
    void setLineStyle(LineStyle style) { lineStyle_ = style; }
    const CanvasFont& font() const { return font_; }
    void setFont(const CanvasFont& font) { font_ = font; }
    void setFontFace(const QString& face) { font_.face = face; }
    void setFontSize(double points) { font_.pointSize = points; }
    void setFontBold(bool bold) { font_.bold = bold; }
    // Drawing goes into the kept image whether this is on or off; the flag is kept for callers
    // that read it back.
    bool persistentImage() const { return persistentImage_; }
    void setPersistentImage(bool on) { persistentImage_ = on; }

    // A single point of the line width, in the fore colour or the colour given.
    void point(float x, float y);
    void point(float x, float y, const QColor& color);
    void line(float x1, float y1, float x2, float y2);
    void line(float x1, float y1, float x2, float y2, const QColor& color);
    // Outlined box, and a box filled solid (outline and inside in one colour).
    void box(float x1, float y1, float x2, float y2);
    void box(float x1, float y1, float x2, float y2, const QColor& color);
    void filledBox(float x1, float y1, float x2, float y2);
    void filledBox(float x1, float y1, float x2, float y2, const QColor& color);
    // Text in the fore colour and the current font, top-left corner at the current position.
    void print(const QString& text, TextEnd end = TextEnd::NewLine);
    // Extent of a text in user units (magnitudes, whichever way the axes run).
    float textWidth(const QString& text) const;
    float textHeight() const;
    // A picture stretched over the rectangle from (x, y) with the extent given in user units,
    // and a picture at its natural size (15 twips per image pixel) with its top-left at (x, y).
    void drawPicture(const QImage& picture, float x, float y, float width, float height);
    void drawPicture(const QImage& picture, float x, float y);
    // Fills the box with the back colour; the position returns to (0, 0).
    void clear();
    // What is drawn from now on is cut at the rectangle from (x1, y1) to (x2, y2) in the user
    // scale of this moment, as a picture box cuts what reaches past its edge; noClip() ends it.
    // Printer pages follow the cut; a picture box's image cuts at its own edge only.
    void clipTo(float x1, float y1, float x2, float y2);
    void noClip();
    // The cut in twips of the drawing area, while there is one.
    const std::optional<QRectF>& clipTwips() const { return clip_; }
    // A printer page is finished and sent; other canvases ignore it.
    virtual void endDocument() { }

protected:
    explicit Canvas(QSizeF sizeTwips);

    // The device operations, in user coordinates (userToTwips maps them onto the box). The pen
    // width is lineWidth() in the device's own pixels; the effective style is penStyle(). Text
    // is drawn in font() with the top of its cell at (x, y).
    virtual void devicePoint(float x, float y, const QColor& color) = 0;
    virtual void deviceLine(float x1, float y1, float x2, float y2, const QColor& color) = 0;
    virtual void deviceBox(float x1, float y1, float x2, float y2, const QColor& color, bool filled)
        = 0;
    virtual void deviceText(float x, float y, const QString& text, const QColor& color) = 0;
    virtual void devicePicture(const QImage& picture, float x, float y, float width, float height)
        = 0;
    virtual void deviceClear(const QColor& color) = 0;
    virtual void deviceResize(QSizeF oldSizeTwips) = 0;
    // The cut has changed; a device that follows it reads clipTwips().
    virtual void deviceClipChanged() { }

    LineStyle penStyle() const;

private:
    bool mappable(double x, double y) const;
    void anyBox(float x1, float y1, float x2, float y2, const QColor& color, bool filled);

    QSizeF size_;
    bool userScale_ = false;
    float scaleLeft_ = 0;
    float scaleTop_ = 0;
    float scaleWidth_ = 0;
    float scaleHeight_ = 0;
    float currentX_ = 0;
    float currentY_ = 0;
    QColor foreColor_ = Qt::black;
    QColor backColor_ = Qt::white;
    int lineWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
    CanvasFont font_;
    bool persistentImage_ = false;
    std::optional<QRectF> clip_;
};

} // namespace soramina
