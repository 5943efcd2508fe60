#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace soramina::artwork {

// Program pictures are drawn at three times their 96-DPI size so that they stay sharp when the
// screens scale them down, or up on HiDPI displays.
inline constexpr qreal kScale = 3;

// The three IPA faces the pictures use; they are loaded from their files so that the
// result does not depend on the fonts a machine happens to substitute.
enum class Face { Gothic, PGothic, Mincho };

bool LoadFonts();
QFont JpFont(Face face, qreal pixelSize, bool bold = false);

// Blend of two colours, t = 0 gives a, t = 1 gives b.
QColor Mix(const QColor& a, const QColor& b, qreal t);

QImage BlankImage(int width, int height, const QColor& fill = Qt::transparent);
void Prepare(QPainter& p);

// Outline of a text whose visual centre lies at centre; letterSpacing is in pixels.
QPainterPath TextPath(
    const QString& text, const QFont& font, QPointF centre, qreal letterSpacing = 0);

// Text drawn as a filled path with an optional outline ("rim") and a soft offset shadow.
struct TextLook
{
    QBrush fill;
    QColor rim = Qt::transparent;
    qreal rimWidth = 0;
    QColor shadow = Qt::transparent;
    QPointF shadowOffset;
    qreal thicken = 0; // extra stroke in the fill, for faces whose bold is too light
};
void DrawText(QPainter& p, const QPainterPath& path, const TextLook& look);

// A shadow of the given shape, blurred by blurRadius pixels, painted beneath later drawing.
void DrawSoftShadow(
    QPainter& p, const QPainterPath& shape, const QColor& colour, qreal blurRadius, QPointF offset);

// Blue-ocean waves (seigaiha): rows of nested half rings filling `area` from its foot upward.
// Each ring is filled with `fill` and drawn with `line`; rows overlap as in the textile pattern.
void PaintWaves(QPainter& p, const QRectF& area, qreal radius, const QBrush& fill,
    const QColor& line, qreal lineWidth);

// The crest of three commas (mitsudomoe) turning about centre within radius; the first head
// lies at angle `start` (radians, clockwise from the right).
QPainterPath TomoePath(QPointF centre, qreal radius, qreal start);

bool SaveImage(const QImage& image, const QString& path, int quality = -1);

} // namespace soramina::artwork
