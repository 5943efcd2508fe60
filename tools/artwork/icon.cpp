#include "icon.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace soramina::artwork {

QImage paintAppIcon(int size)
{
    QImage image = blankImage(size, size);
    QPainter p(&image);
    prepare(p);
    // Everything is drawn in a 256 × 256 space; the margin leaves room for the shadow.
    p.scale(size / 256.0, size / 256.0);

    const QRectF tile(12, 12, 232, 232);
    QPainterPath tileShape;
    tileShape.addRoundedRect(tile, 44, 44);
    drawSoftShadow(p, tileShape, QColor(0, 0, 0, 110), 6, QPointF(0, 4));

    QLinearGradient sky(0, tile.top(), 0, tile.bottom());
    sky.setColorAt(0, QColor(18, 26, 70));
    sky.setColorAt(0.55, QColor(70, 52, 112));
    sky.setColorAt(0.82, QColor(208, 112, 72));
    sky.setColorAt(1, QColor(244, 178, 92));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawPath(tileShape);
    p.setClipPath(tileShape);

    const QPointF sun(128, 132);
    QRadialGradient halo(sun, 110);
    halo.setColorAt(0, QColor(255, 214, 130, 170));
    halo.setColorAt(1, QColor(255, 160, 90, 0));
    p.setBrush(halo);
    p.drawEllipse(sun, 110, 110);
    QRadialGradient disc(sun - QPointF(18, 18), 80);
    disc.setColorAt(0, QColor(255, 240, 170));
    disc.setColorAt(1, QColor(232, 178, 60));
    p.setBrush(disc);
    p.setPen(QPen(QColor(150, 100, 24), 3));
    p.drawEllipse(sun, 62, 62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 40, 36));
    p.drawPath(tomoePath(sun, 46, -M_PI / 2));

    // The index line: low on the left, climbing to the upper right, with a white edge so that
    // it reads on the sun as well as on the sky.
    QPainterPath line;
    line.moveTo(0, 206);
    line.lineTo(52, 188);
    line.lineTo(86, 200);
    line.lineTo(132, 150);
    line.lineTo(164, 166);
    line.lineTo(206, 96);
    line.lineTo(256, 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    p.setPen(QPen(QColor(0, 150, 90), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);

    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 3));
    p.drawRoundedRect(tile.adjusted(1.5, 1.5, -1.5, -1.5), 43, 43);
    return image;
}

} // namespace soramina::artwork
