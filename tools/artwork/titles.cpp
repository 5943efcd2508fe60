/*
 * Paints a title badge. The image is filled with `outside`, then a shadowed grey-green oval gets a
 * sheen and two rims, and finally the words are fitted inside it in blue with an outline. Every
 * size and offset is a multiple of `unit`, so one call serves both screen and paper resolutions.
 */
#include "titles.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace soramina::artwork {

QImage PaintTitleOval(
    int width, int height, const QString& words, qreal unit, const QColor& outside)
{
    QImage img = BlankImage(width, height, outside);
    QPainter p(&img);
    Prepare(p);

    // Margins of 2 units at the sides, 1.5 at the top and 3.5 at the bottom leave room for the
    // shadow, which is offset 1.4 units down.
    const QRectF oval = QRectF(img.rect()).adjusted(unit * 2, unit * 1.5, -unit * 2, -unit * 3.5);
    QPainterPath shape;
    shape.addEllipse(oval);
    DrawSoftShadow(p, shape, QColor(30, 50, 36, 110), unit * 1.6, QPointF(unit * 0.6, unit * 1.4));

    QLinearGradient body(0, oval.top(), 0, oval.bottom());
    body.setColorAt(0, QColor(214, 228, 214));
    body.setColorAt(0.45, QColor(176, 198, 180));
    body.setColorAt(1, QColor(126, 152, 134));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shape);
    // A sheen across the upper half, as on lacquer.
    QRadialGradient sheen(
        QPointF(oval.center().x(), oval.top() + oval.height() * 0.18), oval.width() * 0.45);
    sheen.setColorAt(0, QColor(255, 255, 255, 120));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.save();
    // The clip is set before the scale, so it follows the unscaled oval.
    p.setClipPath(shape);
    p.scale(1, 0.28);
    p.setBrush(sheen);
    // scale(1, 0.28) squashes the round sheen to a flat ellipse. Dividing the centre's y by 0.28
    // lands it 18 % down the oval once scaled.
    p.drawEllipse(QPointF(oval.center().x(), (oval.top() + oval.height() * 0.18) / 0.28),
        oval.width() * 0.45, oval.width() * 0.45);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 255, 250, 200), unit * 0.7));
    p.drawEllipse(oval.adjusted(unit * 1.4, unit * 1.4, -unit * 1.4, -unit * 1.4));
    p.setPen(QPen(QColor(62, 84, 68), unit * 1.0));
    p.drawPath(shape);

    // Fit the words inside the oval: the same size for every title, shrunk only when long.
    const int n = int(words.size());
    // Each character is allowed 28 units. If that overruns 66 % of the oval's width, the size
    // shrinks so the characters fill it exactly. With unit 1 and an oval 200 wide the target is
    // 132: four characters keep 28 and get spacing min(6.72, 20 / 3) ≈ 6.67, while six characters
    // shrink to 22 with no spacing.
    qreal fontPx = unit * 28;
    const qreal target = oval.width() * 0.66;
    const qreal natural = fontPx * n;
    if (natural > target)
        fontPx *= target / natural;
    const qreal spacing
        = n > 1 ? qMin(fontPx * 0.24, qMax(0.0, (target - fontPx * n) / (n - 1))) : 0;
    const QPainterPath text = TextPath(
        words, JpFont(Face::Mincho, fontPx, true), oval.center() + QPointF(0, unit * 0.3), spacing);
    const QRectF ink = text.boundingRect();
    QLinearGradient blue(0, ink.top(), 0, ink.bottom());
    blue.setColorAt(0, QColor(40, 96, 236));
    blue.setColorAt(0.55, QColor(8, 40, 190));
    blue.setColorAt(1, QColor(0, 20, 130));
    DrawText(p, text,
        {blue, QColor(255, 255, 255, 235), unit * 1.6, QColor(20, 40, 30, 110),
            QPointF(unit * 0.7, unit * 1.0), unit * 0.7});
    return img;
}

} // namespace soramina::artwork
