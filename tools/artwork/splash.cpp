/*
 * Paints the start-up picture in the drawing's own 1248 x 688 units and returns it as an opaque
 * image. PaintSplash scales one painter up to the picture size and then calls the painters from
 * back to front: sky with grid and stars, sun, mountains, candles and glow, war fan, curve, sea,
 * title and frame. Later layers cover earlier ones, so the order decides what hides what; the sun,
 * for instance, sits behind the cone. Both market painters rebuild the same points from
 * MarketCurve, so the candles, the glow and the line always agree.
 */
#include "splash.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QVector>
#include <cmath>

namespace soramina::artwork {

namespace {

// The drawing's own units.
constexpr int kWidth = 1248;
constexpr int kHeight = 688;
// The picture is drawn at 4/3 of them: the splash window's size on a 2560 x 1440 screen (0.65 x
// 0.637 of it, 1664 x 917.3 pixels), so that it is never enlarged up to that screen.
constexpr int kPictureWidth = 1664;
// 917.3 is rounded up to 918, so the vertical scale in PaintSplash is 918 / 688 ≈ 1.334, a little
// above the exact 4/3 across.
constexpr int kPictureHeight = 918;

// Three golds shared by the curve, the fan and the title, used as light, middle and dark gradient
// stops.
const QColor goldLight(255, 236, 160);
const QColor gold(232, 186, 72);
const QColor goldDark(156, 108, 28);

// Dawn over the sea: deep indigo above, warming towards the horizon.
void PaintSky(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(10, 16, 44));
    sky.setColorAt(0.45, QColor(34, 40, 92));
    sky.setColorAt(0.72, QColor(128, 62, 84));
    sky.setColorAt(0.86, QColor(214, 120, 70));
    sky.setColorAt(1, QColor(240, 170, 90));
    p.fillRect(QRect(0, 0, kWidth, kHeight), sky);

    // A faint chart grid in the sky: the index scale the viewer draws.
    p.setPen(QPen(QColor(180, 200, 255, 22), 1));
    // Vertical lines fall at x = 48, 112, … 1200 (19 lines) and horizontal ones at y = 40, 104, …
    // 680 (11 lines); the 0.5 offset is in drawing units.
    for (int x = 48; x < kWidth; x += 64)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kHeight));
    for (int y = 40; y < kHeight; y += 64)
        p.drawLine(QPointF(0, y + 0.5), QPointF(kWidth, y + 0.5));

    // Stars, placed by a fixed sequence so that the picture is the same on every run.
    quint32 seed = 20240601;
    auto next = [&seed] {
        // A linear congruential step; the unsigned 32-bit arithmetic wraps modulo 2^32.
        seed = seed * 1664525u + 1013904223u;
        // Keeps the top 24 bits, at most 2^24 − 1, so the result lies in [0, 1).
        return (seed >> 8) / double(1 << 24);
    };
    p.setPen(Qt::NoPen);
    // Each star draws four numbers in a fixed order (x, y, radius, alpha), so changing the count
    // or the order moves every later star. Stars stay in the top 45 %, y ≤ 309.6. Alpha fades with
    // height: at y = 0 it is 60–210, and at y = 309.6 the factor is 0.1, giving 60–75.
    for (int i = 0; i < 90; ++i) {
        const qreal x = next() * kWidth;
        const qreal y = next() * kHeight * 0.45;
        const qreal r = 0.6 + next() * 1.3;
        p.setBrush(QColor(255, 250, 230, int(60 + 150 * next() * (1 - y / (kHeight * 0.5)))));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void PaintSun(QPainter& p, QPointF centre, qreal radius)
{
    // The halo is 2.4 radii wide and fades to clear. The disc's gradient centre sits 0.3 radii up
    // and left, which puts its light side at the top left.
    QRadialGradient halo(centre, radius * 2.4);
    halo.setColorAt(0, QColor(255, 200, 120, 150));
    halo.setColorAt(0.45, QColor(255, 150, 90, 50));
    halo.setColorAt(1, QColor(255, 120, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, radius * 2.4, radius * 2.4);
    QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    disc.setColorAt(0, QColor(255, 130, 70));
    disc.setColorAt(0.7, QColor(222, 50, 36));
    disc.setColorAt(1, QColor(176, 28, 30));
    p.setBrush(disc);
    p.drawEllipse(centre, radius, radius);
}

// Ranges of hills and, at the right, the great cone with its snow cap.
void PaintMountains(QPainter& p)
{
    // Every range is closed down to the bottom edge, so its fill covers everything below its
    // ridge. The far range is drawn at alpha 200, so the lower part of the sun (bottom at 420 +
    // 118 = 538) shows faintly through it.
    QPainterPath far;
    far.moveTo(0, 520);
    far.cubicTo(140, 470, 260, 500, 380, 480);
    far.cubicTo(520, 455, 600, 500, 720, 490);
    far.lineTo(kWidth, 500);
    far.lineTo(kWidth, kHeight);
    far.lineTo(0, kHeight);
    far.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 58, 92, 200));
    p.drawPath(far);

    QPainterPath cone;
    // The cone's flat summit runs from 836 to 884, centred on 860, the sun's x. The sun's top at
    // 420 − 118 = 302 rises above the summit at 356.
    cone.moveTo(620, 560);
    cone.cubicTo(720, 500, 790, 420, 836, 356);
    cone.lineTo(884, 356);
    cone.cubicTo(930, 420, 1000, 500, 1110, 560);
    cone.closeSubpath();
    QLinearGradient coneShade(0, 356, 0, 560);
    coneShade.setColorAt(0, QColor(70, 64, 120));
    coneShade.setColorAt(1, QColor(44, 36, 84));
    p.setBrush(coneShade);
    p.drawPath(cone);
    QPainterPath snow;
    // The cap starts from the same two summit points and comes back along a jagged edge between x
    // = 806 and 930, so it sits exactly on the cone's top.
    snow.moveTo(836, 356);
    snow.lineTo(884, 356);
    snow.cubicTo(900, 378, 916, 398, 930, 416);
    snow.lineTo(912, 408);
    snow.lineTo(896, 424);
    snow.lineTo(878, 404);
    snow.lineTo(860, 426);
    snow.lineTo(842, 404);
    snow.lineTo(824, 420);
    snow.lineTo(806, 408);
    snow.cubicTo(816, 392, 826, 374, 836, 356);
    QLinearGradient snowShade(806, 0, 930, 0);
    snowShade.setColorAt(0, QColor(250, 240, 250));
    snowShade.setColorAt(1, QColor(200, 190, 226));
    p.setBrush(snowShade);
    p.drawPath(snow);

    // The near ridge, between 540 and 584, is drawn last and hides the cone's base at 560.
    QPainterPath near;
    near.moveTo(0, 580);
    near.cubicTo(180, 540, 330, 570, 480, 556);
    near.cubicTo(640, 540, 760, 584, 900, 570);
    near.cubicTo(1040, 556, 1150, 574, kWidth, 560);
    near.lineTo(kWidth, kHeight);
    near.lineTo(0, kHeight);
    near.closeSubpath();
    p.setBrush(QColor(30, 26, 62));
    p.drawPath(near);
}

// The weekly closes drawn as a rising curve: a steady advance with the swings of a market.
QVector<QPointF> MarketCurve()
{
    QVector<QPointF> points;
    // Stepping by 12 from 30 gives 100 points, x = 30 … 1218, with t running from 0 to about
    // 0.998. The trend falls from y = 600 towards 120, which rises on screen. The swing is
    // weighted by (0.5 + t)(1 − 0.6t²): 0.5 at the start, 0.85 at t = 0.5 and about 0.6 at the
    // end.
    for (qreal x = 30; x <= 1220; x += 12) {
        const qreal t = (x - 30) / 1190;
        const qreal trend = 600 - 480 * std::pow(t, 1.5);
        const qreal swing = 26 * std::sin(t * 23.0) + 14 * std::sin(t * 57.0 + 1.3)
            + 8 * std::sin(t * 131.0 + 0.4);
        points.append(QPointF(x, trend + swing * (0.5 + t) * (1 - 0.6 * t * t)));
    }
    return points;
}

QPainterPath CurvePath(const QVector<QPointF>& points)
{
    QPainterPath line;
    // first() needs at least one point; MarketCurve always gives 100.
    line.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        line.lineTo(points[i]);
    return line;
}

// The candles of the weeks and the glow under the curve, behind the war fan.
void PaintMarketGround(QPainter& p)
{
    const QVector<QPointF> points = MarketCurve();
    const QPainterPath line = CurvePath(points);

    // Candles behind the curve: each spans the move between two points of the line.
    for (int i = 1; i < points.size(); i += 2) {
        const qreal open = points[i - 1].y();
        const qreal close = points[i].y();
        const bool rising = close < open;
        const QColor body = rising ? QColor(255, 214, 140, 70) : QColor(150, 170, 255, 60);
        p.setPen(QPen(body, 1.5));
        p.drawLine(QPointF(points[i].x(), qMin(open, close) - 10),
            QPointF(points[i].x(), qMax(open, close) + 10));
        p.fillRect(
            QRectF(points[i].x() - 4, qMin(open, close), 8, qMax(2.0, std::abs(close - open))),
            body);
    }

    // The glow is the curve closed straight down to the bottom edge between its end x values,
    // fading from alpha 80 at y = 150 to clear at the bottom.
    QPainterPath area = line;
    area.lineTo(points.last().x(), kHeight);
    area.lineTo(points.first().x(), kHeight);
    area.closeSubpath();
    QLinearGradient glowFill(0, 150, 0, kHeight);
    glowFill.setColorAt(0, QColor(255, 210, 120, 80));
    glowFill.setColorAt(1, QColor(255, 210, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glowFill);
    p.drawPath(area);
}

// The curve itself, glowing, in front of everything but the title.
void PaintMarketCurve(QPainter& p)
{
    const QVector<QPointF> points = MarketCurve();
    const QPainterPath line = CurvePath(points);
    // The outline of a 10-unit stroke of the line is handed over with no offset, so the warm glow
    // is centred on the line rather than cast to one side.
    DrawSoftShadow(p, QPainterPathStroker(QPen(Qt::black, 10)).createStroke(line),
        QColor(255, 190, 90, 200), 9, QPointF(0, 0));
    // The gradient runs from the lower left (0, 600) to the upper right (1248, 150), along the
    // curve's climb: dark gold at the start, light at the head.
    QLinearGradient stroke(0, 600, kWidth, 150);
    stroke.setColorAt(0, goldDark);
    stroke.setColorAt(0.5, gold);
    stroke.setColorAt(1, goldLight);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(stroke), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    // The head is the last point, x = 1218. A translucent ring of radius 16 is drawn over the
    // radius-7 dot, and the dot shows through it.
    const QPointF head = points.last();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(head, 7, 7);
    p.setBrush(QColor(255, 220, 140, 90));
    p.drawEllipse(head, 16, 16);
}

// The general's war fan: a gourd-shaped blade of black lacquer with a gilt rim, a red sun and
// a crest of three commas, on a cord-bound handle.
void PaintWarFan(QPainter& p, QPointF centre, qreal size, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // Blade coordinates are in hundredths of size. With size 220, s = 2.2 and the blade is 92 ×
    // 2.2 = 202.4 wide.
    const qreal s = size / 100;
    QPainterPath blade;
    blade.moveTo(-7 * s, 60 * s);
    blade.cubicTo(-8 * s, 44 * s, -46 * s, 34 * s, -46 * s, 0);
    blade.cubicTo(-46 * s, -32 * s, -26 * s, -52 * s, 0, -52 * s);
    blade.cubicTo(26 * s, -52 * s, 46 * s, -32 * s, 46 * s, 0);
    blade.cubicTo(46 * s, 34 * s, 8 * s, 44 * s, 7 * s, 60 * s);
    blade.closeSubpath();

    QPainterPath handle;
    handle.addRoundedRect(QRectF(-5 * s, 56 * s, 10 * s, 44 * s), 3 * s, 3 * s);
    DrawSoftShadow(p, blade.united(handle), QColor(0, 0, 0, 150), 12, QPointF(10, 14));

    QLinearGradient wood(-5 * s, 0, 5 * s, 0);
    wood.setColorAt(0, QColor(60, 30, 16));
    wood.setColorAt(0.5, QColor(150, 90, 48));
    wood.setColorAt(1, QColor(50, 24, 12));
    p.setPen(QPen(QColor(20, 10, 6), 1.5));
    p.setBrush(wood);
    // The handle, cord, tassel and fitting are painted before the blade, so the blade's tip covers
    // their tops (the blade ends at 60s and the handle starts at 56s).
    p.drawPath(handle);
    p.setPen(QPen(QColor(200, 40, 36), 2.6 * s));
    // Cord wraps every 4s from 68s, each one slanting 2s down across the 10s-wide handle.
    for (qreal y = 68 * s; y < 96 * s; y += 4 * s)
        p.drawLine(QPointF(-5 * s, y), QPointF(5 * s, y + 2 * s));
    p.setPen(QPen(goldDark, 0.8 * s));
    p.setBrush(QColor(200, 40, 36));
    p.drawEllipse(QPointF(0, 104 * s), 3.5 * s, 5 * s);
    QLinearGradient fitting(-8 * s, 0, 8 * s, 0);
    fitting.setColorAt(0, goldDark);
    fitting.setColorAt(0.45, goldLight);
    fitting.setColorAt(1, goldDark);
    p.setBrush(fitting);
    p.drawRoundedRect(QRectF(-8 * s, 52 * s, 16 * s, 12 * s), 2 * s, 2 * s);

    QRadialGradient lacquer(QPointF(-14 * s, -24 * s), 80 * s);
    lacquer.setColorAt(0, QColor(92, 92, 108));
    lacquer.setColorAt(0.35, QColor(30, 30, 38));
    lacquer.setColorAt(1, QColor(6, 6, 10));
    p.setBrush(lacquer);
    p.setPen(Qt::NoPen);
    p.drawPath(blade);
    QLinearGradient rim(-46 * s, -52 * s, 46 * s, 60 * s);
    rim.setColorAt(0, goldLight);
    rim.setColorAt(0.4, gold);
    rim.setColorAt(0.6, goldLight);
    rim.setColorAt(1, goldDark);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), 3.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(blade);
    p.setPen(QPen(QColor(255, 230, 150, 120), 0.8 * s));
    QTransform inset;
    // The 0.9 scale is taken about the fan's local origin and the result is lifted by s, giving a
    // thin highlight just inside the rim.
    inset.scale(0.9, 0.9);
    p.drawPath(inset.map(blade).translated(0, -1 * s));

    // Red sun on the blade and the gilt crest within it.
    const QPointF sun(0, -6 * s);
    // Red disc of 26s with a gold ring at 20s, centred 6s above the origin; the crest is drawn
    // inside with radius 17s.
    QRadialGradient red(sun - QPointF(6 * s, 6 * s), 30 * s);
    red.setColorAt(0, QColor(250, 90, 60));
    red.setColorAt(1, QColor(170, 20, 24));
    p.setPen(QPen(goldDark, 1.2 * s));
    p.setBrush(red);
    p.drawEllipse(sun, 26 * s, 26 * s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.6 * s));
    p.drawEllipse(sun, 20 * s, 20 * s);
    QLinearGradient crest(-18 * s, -24 * s, 18 * s, 12 * s);
    crest.setColorAt(0, goldLight);
    crest.setColorAt(1, gold);
    p.setPen(Qt::NoPen);
    p.setBrush(crest);
    p.drawPath(TomoePath(sun, 17 * s, -M_PI / 2));
    // Undoes the translation and rotation and the pens and brushes set here.
    p.restore();
}

void PaintSea(QPainter& p)
{
    // The sea is the bottom 96 units, y = 592 to 688. The fade then darkens a strip from 4 above
    // its top to 30 below it (588 → 622), softening the seam with the hills.
    const QRectF sea(0, kHeight - 96, kWidth, 96);
    QLinearGradient water(0, sea.top(), 0, sea.bottom());
    water.setColorAt(0, QColor(26, 40, 92));
    water.setColorAt(1, QColor(12, 20, 56));
    PaintWaves(p, sea, 32, water, QColor(232, 190, 100, 150), 2);
    QLinearGradient fade(0, sea.top() - 4, 0, sea.top() + 30);
    fade.setColorAt(0, QColor(12, 20, 56, 160));
    fade.setColorAt(1, QColor(12, 20, 56, 0));
    p.fillRect(QRectF(0, sea.top() - 4, kWidth, 34), fade);
}

void PaintTitle(QPainter& p)
{
    const QFont nameFont = JpFont(Face::Mincho, 168, true);
    QPainterPath name;
    name.addText(0, 0, nameFont, QStringLiteral("ソラミナ"));
    const QRectF ink = name.boundingRect();
    // The text is set as a path so its inked bounds can be measured. Moving them puts the ink's
    // left edge at x = 92 and its bottom at y = 272, whatever the font's metrics.
    name.translate(92 - ink.left(), 272 - ink.bottom());
    QLinearGradient face(0, name.boundingRect().top(), 0, name.boundingRect().bottom());
    face.setColorAt(0, QColor(255, 250, 226));
    face.setColorAt(0.5, goldLight);
    // Stops at 0.5 and 0.52 make a sharp step between light and deep gold halfway down the
    // letters.
    face.setColorAt(0.52, gold);
    face.setColorAt(1, QColor(196, 140, 40));
    DrawSoftShadow(p, name, QColor(0, 0, 0, 190), 10, QPointF(6, 8));
    DrawText(p, name, {face, QColor(90, 50, 10), 4, Qt::transparent, {}, 3});

    // With the name's ink bottom at 272, the rule lies at 302–305, the subtitle's ink ends at 358
    // and the tag's at 404.
    const QRectF nameBox = name.boundingRect();
    QLinearGradient rule(nameBox.left(), 0, nameBox.right() + 60, 0);
    rule.setColorAt(0, QColor(232, 186, 72, 230));
    rule.setColorAt(1, QColor(232, 186, 72, 0));
    // The rule reaches 60 past the name and fades to clear at its right end.
    p.fillRect(QRectF(nameBox.left(), nameBox.bottom() + 30, nameBox.width() + 60, 3), rule);

    const QFont subFont = JpFont(Face::Gothic, 38, true);
    QPainterPath sub;
    sub.addText(0, 0, subFont, QStringLiteral("戦略指数による相場のタイミング"));
    sub.translate(nameBox.left() + 4 - sub.boundingRect().left(),
        nameBox.bottom() + 86 - sub.boundingRect().bottom());
    DrawSoftShadow(p, sub, QColor(0, 0, 0, 170), 5, QPointF(2, 3));
    DrawText(p, sub, {QColor(244, 240, 255), Qt::transparent, 0, Qt::transparent, {}, 0.8});

    QFont smallFont = JpFont(Face::PGothic, 20);
    smallFont.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    QPainterPath tag;
    tag.addText(0, 0, smallFont, QStringLiteral("STRATEGY INDEX  ·  MARKET TIMING"));
    tag.translate(nameBox.left() + 6 - tag.boundingRect().left(),
        nameBox.bottom() + 132 - tag.boundingRect().bottom());
    DrawText(p, tag, {QColor(220, 210, 240, 210), Qt::transparent, 0, Qt::transparent, {}, 0});
}

} // namespace

QImage PaintSplash()
{
    QImage img = BlankImage(kPictureWidth, kPictureHeight, Qt::black);
    QPainter p(&img);
    Prepare(p);
    // Across the scale is exactly 1664 / 1248 = 4/3; down it is 918 / 688.
    p.scale(qreal(kPictureWidth) / kWidth, qreal(kPictureHeight) / kHeight);
    PaintSky(p);
    PaintSun(p, QPointF(860, 420), 118);
    PaintMountains(p);
    PaintMarketGround(p);
    PaintWarFan(p, QPointF(1122, 364), 220, -10);
    PaintMarketCurve(p);
    PaintSea(p);
    PaintTitle(p);

    // A thin gilt frame finishes the picture at any stretch.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(232, 186, 72, 200), 3));
    // The 10.5 and 17.5 insets with widths kWidth − 21 and kWidth − 35 leave equal margins on both
    // sides: 10.5 + 1227 = 1237.5 = 1248 − 10.5.
    p.drawRect(QRectF(10.5, 10.5, kWidth - 21, kHeight - 21));
    p.setPen(QPen(QColor(232, 186, 72, 90), 1));
    p.drawRect(QRectF(17.5, 17.5, kWidth - 35, kHeight - 35));
    // Conversion to RGB32 drops the alpha channel, so the result is opaque.
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace soramina::artwork
