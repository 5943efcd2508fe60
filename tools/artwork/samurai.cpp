/*
 * Paints an armoured samurai before a gold-leaf ground with a crest banner, in a fixed scene space
 * where the figure is symmetric about x = 132. PaintSamurai maps the requested view of that space
 * onto the target rectangle, then calls the part painters back to front, so each later part covers
 * earlier ones: ground, banner, body, neck guard, face, mask, helmet, crescent. The parts share
 * the palette constants and gradient helpers, and most leave their last pen and brush set, relying
 * on PaintSamurai's save and restore to undo them.
 */
#include "samurai.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

namespace soramina::artwork {

namespace {

// Palette shared by the part painters: black lacquer, scarlet lacing, three golds, two skin tones
// and the outline ink.
const QColor lacquer(28, 28, 34);
const QColor lacquerLight(92, 96, 112);
const QColor lacing(196, 44, 36);
const QColor lacingDark(120, 20, 18);
const QColor gold(232, 184, 64);
const QColor goldLight(255, 236, 150);
const QColor goldDark(150, 100, 20);
const QColor skin(236, 194, 156);
const QColor skinShade(190, 136, 100);
const QColor ink(24, 18, 16);

QLinearGradient VerticalGradient(qreal top, qreal bottom, const QColor& a, const QColor& b)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient GoldGradient(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, goldLight);
    g.setColorAt(0.45, gold);
    g.setColorAt(1, goldDark);
    return g;
}

// Leaves its brush and pen on the painter, so later strokes inherit them unless they set their
// own.
void FillOutlined(QPainter& p, const QPainterPath& path, const QBrush& brush,
    const QColor& line = ink, qreal width = 1.6)
{
    p.setBrush(brush);
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath PolygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Gold leaf laid in squares, with two bands of mist as on a folding screen.
void PaintGround(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kSceneSize, kSceneSize),
        VerticalGradient(0, kSceneSize, QColor(246, 220, 150), QColor(206, 160, 80)));
    // An 8 × 8 grid of 37.5-unit squares, 300 units across, each tinted by (row × 7 + col × 13)
    // mod 5: values 0 and 1 lighten at alpha 34 or 48, values 2 to 4 darken at 10, 18 or 26. Row
    // 1, column 2 gives 33 mod 5 = 3, a dark tint of alpha 18.
    const qreal tile = 37.5;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            const int shade = (row * 7 + col * 13) % 5;
            QColor c = shade < 2 ? QColor(255, 240, 190, 34 + shade * 14)
                                 : QColor(150, 100, 30, 10 + (shade - 2) * 8);
            p.fillRect(QRectF(col * tile, row * tile, tile, tile), c);
        }
    }
    // Seams on the seven inner grid lines each way; the outer edges get none.
    p.setPen(QPen(QColor(170, 120, 40, 40), 0.8));
    for (int k = 1; k < 8; ++k) {
        p.drawLine(QPointF(k * tile, 0), QPointF(k * tile, kSceneSize));
        p.drawLine(QPointF(0, k * tile), QPointF(kSceneSize, k * tile));
    }
    const QColor mist(255, 250, 232, 215);
    p.setPen(Qt::NoPen);
    p.setBrush(mist);
    p.drawRoundedRect(QRectF(-30, 150, 130, 26), 13, 13);
    p.drawRoundedRect(QRectF(10, 168, 70, 20), 10, 10);
    p.drawRoundedRect(QRectF(190, 232, 140, 26), 13, 13);
    p.drawRoundedRect(QRectF(0, 40, 96, 22), 11, 11);

    // Darker towards the corners, so that the figure stands forward.
    QRadialGradient vignette(QPointF(132, 130), 230);
    // Clear out to 45 percent of the 230 radius, about 103 units from (132, 130), then darkening
    // to alpha 110; points beyond the radius keep the outer colour.
    vignette.setColorAt(0.45, QColor(90, 50, 0, 0));
    vignette.setColorAt(1, QColor(90, 50, 0, 110));
    p.fillRect(QRectF(0, 0, kSceneSize, kSceneSize), vignette);
}

void PaintBanner(QPainter& p)
{
    const QRectF cloth(236, 20, 50, 206);
    QLinearGradient clothShade(cloth.left(), 0, cloth.right(), 0);
    clothShade.setColorAt(0, QColor(128, 16, 22));
    clothShade.setColorAt(0.35, QColor(196, 34, 40));
    clothShade.setColorAt(1, QColor(150, 22, 28));
    QPainterPath clothPath;
    clothPath.moveTo(cloth.topLeft());
    clothPath.lineTo(cloth.topRight());
    clothPath.lineTo(cloth.right() + 2, cloth.bottom());
    // The hem curves up in the middle, its right corner 2 units out and its left corner 4 units
    // down.
    clothPath.quadTo(cloth.center().x(), cloth.bottom() - 6, cloth.left(), cloth.bottom() + 4);
    clothPath.closeSubpath();
    FillOutlined(p, clothPath, clothShade, QColor(70, 8, 10), 1.4);
    p.setPen(QPen(QColor(255, 255, 255, 50), 3));
    p.drawLine(QPointF(cloth.left() + 12, cloth.top() + 10),
        QPointF(cloth.left() + 12, cloth.bottom() - 10));

    // The 15-unit crest inside the 18.5-unit white disc leaves a white ring around it.
    const QPointF crest(cloth.center().x(), cloth.top() + 44);
    p.setBrush(QColor(252, 248, 238));
    p.setPen(QPen(QColor(70, 8, 10), 1.2));
    p.drawEllipse(crest, 18.5, 18.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(TomoePath(crest, 15, 0));

    // The pole and the cross-bar that holds the banner open, with its loops.
    QLinearGradient pole(228, 0, 235, 0);
    pole.setColorAt(0, QColor(60, 34, 18));
    pole.setColorAt(0.5, QColor(140, 92, 52));
    pole.setColorAt(1, QColor(50, 28, 14));
    p.fillRect(QRectF(228, 0, 7, kSceneSize), pole);
    QLinearGradient bar(0, 13, 0, 19);
    bar.setColorAt(0, QColor(140, 92, 52));
    bar.setColorAt(1, QColor(60, 34, 18));
    p.fillRect(QRectF(228, 13, 62, 6), bar);
    p.setBrush(QColor(40, 30, 26));
    p.setPen(Qt::NoPen);
    // Loops every 30 units from y = 36 while above the cloth's foot at 226: seven loops, each
    // overlapping the pole and the cloth's left edge.
    for (qreal y = 36; y < cloth.bottom(); y += 30)
        p.drawRoundedRect(QRectF(231, y, 9, 7), 2, 2);
}

// A plate of lames joined by scarlet lacing, clipped to its outline.
void PaintLacedPlate(
    QPainter& p, const QPainterPath& outline, qreal top, qreal bottom, qreal lamePitch, qreal sag)
{
    p.save();
    FillOutlined(p, outline, VerticalGradient(top, bottom, lacing, lacingDark), ink, 1.8);
    p.setClipPath(outline);
    const QRectF box = outline.boundingRect();
    p.setPen(QPen(QColor(90, 10, 10, 120), 1.1));
    for (qreal x = box.left(); x < box.right(); x += 3.4)
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
    // Lames start 0.55 pitch below top and repeat until one pitch past bottom, the last often
    // clipped away. Each curve's control point sits sag below its ends, so its middle dips sag /
    // 2. For the neck guard (top 106, pitch 21) they fall at 117.55, 138.55 and so on to 222.55.
    for (qreal y = top + lamePitch * 0.55; y < bottom + lamePitch; y += lamePitch) {
        QPainterPath lame;
        lame.moveTo(box.left() - 4, y);
        lame.quadTo(box.center().x(), y + sag, box.right() + 4, y);
        // Stroked into a 5.2-wide band so it can take its own gradient; its ends overrun the box
        // by 4 units and the clip hides them.
        QPainterPath band = QPainterPathStroker(QPen(Qt::black, 5.2)).createStroke(lame);
        p.setPen(Qt::NoPen);
        p.setBrush(VerticalGradient(y - 3, y + 3 + sag, lacquerLight, lacquer));
        p.drawPath(band);
        p.setPen(QPen(QColor(250, 210, 110, 150), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lame.translated(0, -2.2));
    }
    // Restoring drops the clip, and the outline is stroked again over the bands that covered it.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.8));
    p.drawPath(outline);
}

void PaintBody(QPainter& p)
{
    // The robe under the armour, seen at the arms and the neck.
    QPainterPath robe;
    robe.moveTo(6, 300);
    robe.cubicTo(10, 232, 44, 206, 100, 196);
    robe.lineTo(168, 196);
    robe.cubicTo(222, 206, 254, 232, 258, 300);
    robe.closeSubpath();
    FillOutlined(p, robe, VerticalGradient(196, 300, QColor(58, 66, 120), QColor(24, 28, 60)));

    // Cuirass: black lacquer with gilt trim on the breast plate.
    QPainterPath cuirass;
    cuirass.moveTo(86, 214);
    cuirass.quadTo(132, 200, 178, 214);
    cuirass.lineTo(186, 300);
    cuirass.lineTo(78, 300);
    cuirass.closeSubpath();
    QLinearGradient cuirassShade(78, 0, 186, 0);
    cuirassShade.setColorAt(0, QColor(18, 18, 22));
    cuirassShade.setColorAt(0.38, QColor(78, 80, 96));
    cuirassShade.setColorAt(0.55, QColor(44, 44, 54));
    cuirassShade.setColorAt(1, QColor(14, 14, 18));
    FillOutlined(p, cuirass, cuirassShade);
    p.save();
    p.setClipPath(cuirass);
    for (qreal y = 244; y < 300; y += 17) {
        p.setPen(QPen(QColor(0, 0, 0, 160), 2.2));
        p.drawLine(QPointF(70, y), QPointF(196, y));
        p.setPen(QPen(QColor(200, 200, 220, 70), 1));
        p.drawLine(QPointF(70, y + 2), QPointF(196, y + 2));
        p.setPen(QPen(lacing, 1.6));
        for (qreal x = 84; x < 186; x += 6)
            p.drawLine(QPointF(x, y + 4), QPointF(x, y + 9));
    }
    p.restore();
    QPainterPath breast;
    breast.moveTo(92, 214);
    breast.quadTo(132, 202, 172, 214);
    breast.lineTo(174, 236);
    breast.quadTo(132, 226, 90, 236);
    breast.closeSubpath();
    FillOutlined(p, breast, VerticalGradient(206, 236, QColor(70, 70, 84), QColor(20, 20, 26)));
    QPainterPath trim;
    trim.moveTo(90, 236);
    trim.quadTo(132, 226, 174, 236);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(GoldGradient({90, 226}, {174, 240})), 3));
    p.drawPath(trim);
    // Gilt crest on the breast plate: a small rounded diamond.
    p.setPen(QPen(goldDark, 0.8));
    p.setBrush(GoldGradient({126, 214}, {138, 226}));
    p.drawPath(PolygonPath({{132, 212}, {138.5, 219}, {132, 226}, {125.5, 219}}));

    // Shoulder guards hanging outward, the right one the mirror of the left.
    QPainterPath guard;
    guard.moveTo(30, 212);
    guard.quadTo(62, 198, 96, 202);
    guard.lineTo(90, 300);
    guard.lineTo(8, 300);
    guard.closeSubpath();
    QPainterPath crown;
    crown.moveTo(30, 203);
    crown.quadTo(52, 196, 96, 203);
    // Reflects x about the centre line (x' = 264 - x), so the left guard, x 8 to 96, becomes the
    // right one, 168 to 256; each overlaps the cuirass edge on its side.
    const QTransform mirror(-1, 0, 0, 1, 2 * 132, 0);
    for (const QTransform& side : {QTransform(), mirror}) {
        const QPainterPath plate = side.map(guard);
        PaintLacedPlate(p, plate, 204, 300, 19, 5);
        const QRectF b = plate.boundingRect();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(lacquer, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(side.map(crown));
        // The gold gradient runs across the top of the mapped plate's bounding box, and this gold
        // stroke sits 2.5 units above the thick lacquer crown.
        p.setPen(QPen(
            QBrush(GoldGradient(b.topLeft(), b.topRight())), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(side.map(crown).translated(0, -2.5));
    }
}

// The flared neck guard of the helmet, with its turned-back wings.
void PaintNeckGuard(QPainter& p)
{
    QPainterPath guard;
    guard.moveTo(88, 106);
    guard.cubicTo(70, 130, 52, 160, 40, 190);
    guard.quadTo(132, 214, 224, 190);
    guard.cubicTo(212, 160, 194, 130, 176, 106);
    guard.closeSubpath();
    // A sag of 18 on a pitch of 21 curves the lames strongly, following the guard's flare.
    PaintLacedPlate(p, guard, 106, 204, 21, 18);

    // side is -1 then +1 and flips every x offset from cx, so the wing at x = 74 mirrors the one
    // at 190 about x = 132.
    for (int side = -1; side <= 1; side += 2) {
        const qreal cx = 132 + side * 58;
        QPainterPath wing;
        wing.moveTo(cx - side * 8, 104);
        wing.quadTo(cx + side * 26, 100, cx + side * 30, 116);
        wing.quadTo(cx + side * 30, 140, cx + side * 14, 150);
        wing.quadTo(cx - side * 2, 136, cx - side * 8, 104);
        wing.closeSubpath();
        QLinearGradient shade(cx - side * 8, 0, cx + side * 30, 0);
        shade.setColorAt(0, QColor(24, 24, 30));
        shade.setColorAt(0.6, QColor(84, 86, 102));
        shade.setColorAt(1, QColor(30, 30, 36));
        FillOutlined(p, wing, shade);
        QPainterPath rim = wing;
        p.setBrush(Qt::NoBrush);
        // Gold at 2.4 under ink at 0.8 on the same outline leaves a dark line with gold on both
        // sides.
        p.setPen(QPen(QBrush(GoldGradient({cx, 100}, {cx, 150})), 2.4));
        p.drawPath(rim);
        p.setPen(QPen(ink, 0.8));
        p.drawPath(rim);
        p.setPen(QPen(goldDark, 0.7));
        p.setBrush(GoldGradient({cx + side * 6, 116}, {cx + side * 18, 128}));
        p.drawEllipse(QPointF(cx + side * 13, 122), 5, 5);
        p.setBrush(lacquer);
        p.drawEllipse(QPointF(cx + side * 13, 122), 2, 2);
    }
}

void PaintFace(QPainter& p)
{
    QPainterPath face;
    face.moveTo(106, 118);
    face.lineTo(158, 118);
    face.cubicTo(164, 150, 158, 182, 132, 192);
    face.cubicTo(106, 182, 100, 150, 106, 118);
    // The light centre sits left of and above the face's middle; the middle stop is skin moved 40
    // percent toward skinShade, about (218, 171, 134).
    QRadialGradient faceShade(QPointF(124, 140), 44);
    faceShade.setColorAt(0, skin);
    faceShade.setColorAt(0.7, Mix(skin, skinShade, 0.4));
    faceShade.setColorAt(1, skinShade);
    FillOutlined(p, face, faceShade, QColor(90, 50, 30), 1.4);

    // Stern brows and eyes.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The brows mirror each other about x = 132 (111 with 153, 128 with 136) and slope down toward
    // the nose.
    p.drawPath(PolygonPath({{111, 134}, {128, 139}, {129, 143}, {112, 139}}));
    p.drawPath(PolygonPath({{153, 134}, {136, 139}, {135, 143}, {152, 139}}));
    for (int side = -1; side <= 1; side += 2) {
        // Eyes sit at x = 121 and 143; each pupil is moved 1.5 units toward the centre line, to
        // 122.5 and 141.5.
        const qreal cx = 132 + side * 11;
        QPainterPath eye;
        eye.moveTo(cx - 8, 147);
        eye.quadTo(cx, 140.5, cx + 8, 146);
        eye.quadTo(cx, 151, cx - 8, 147);
        p.setBrush(QColor(250, 246, 236));
        p.setPen(QPen(ink, 1.1));
        p.drawPath(eye);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(cx - side * 1.5, 146.2), 2.8, 2.8);
    }
    p.setPen(QPen(QColor(120, 70, 40, 170), 1));
    p.drawLine(QPointF(132, 144), QPointF(132, 150));
}

// Half mask of russet iron with a white moustache, and the throat guard below it.
void PaintMask(QPainter& p)
{
    QPainterPath throat;
    throat.moveTo(110, 184);
    throat.lineTo(154, 184);
    throat.lineTo(160, 214);
    throat.lineTo(104, 214);
    throat.closeSubpath();
    // Drawn first so the mask covers its top; pitch 10 and sag 1 give almost straight lames.
    PaintLacedPlate(p, throat, 184, 214, 10, 1);

    QPainterPath mask;
    // The upper edge rises to a point at (132, 144) over the nose bridge; the path ends at its
    // start point.
    mask.moveTo(104, 152);
    mask.quadTo(118, 154, 126, 150);
    mask.lineTo(132, 144);
    mask.lineTo(138, 150);
    mask.quadTo(146, 154, 160, 152);
    mask.cubicTo(164, 172, 154, 192, 132, 198);
    mask.cubicTo(110, 192, 100, 172, 104, 152);
    QRadialGradient iron(QPointF(124, 160), 40);
    iron.setColorAt(0, QColor(176, 82, 52));
    iron.setColorAt(0.6, QColor(124, 48, 30));
    iron.setColorAt(1, QColor(70, 24, 14));
    FillOutlined(p, mask, iron, ink, 1.6);
    QPainterPath nose;
    nose.moveTo(132, 145);
    nose.quadTo(138, 158, 136, 164);
    nose.quadTo(132, 167, 128, 164);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 190, 150, 140), 1.3));
    p.drawPath(nose);
    // Moustache sweeping outward and down, and the mouth slit.
    p.setPen(QPen(QColor(90, 80, 80), 0.8));
    p.setBrush(VerticalGradient(166, 184, QColor(250, 250, 246), QColor(196, 196, 200)));
    // Both tufts use the pen and brush set above; side flips their x offsets so they sweep out to
    // x = 104 and 160.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath tuft;
        tuft.moveTo(132, 168);
        tuft.cubicTo(132 + side * 10, 164, 132 + side * 20, 168, 132 + side * 28, 184);
        tuft.cubicTo(132 + side * 18, 176, 132 + side * 10, 175, 132, 174);
        tuft.closeSubpath();
        p.drawPath(tuft);
    }
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(125, 180), QPointF(139, 180));
    p.setPen(QPen(QColor(250, 250, 246), 1.2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: 200 to 340 degrees is the lower part of the small
    // ellipse below the mouth.
    p.drawArc(QRectF(124, 184, 16, 9), 200 * 16, 140 * 16);
}

void PaintHelmet(QPainter& p)
{
    // Bowl of riveted ribs.
    QPainterPath bowl;
    bowl.moveTo(84, 112);
    bowl.cubicTo(82, 72, 108, 56, 132, 56);
    bowl.cubicTo(156, 56, 182, 72, 180, 112);
    bowl.closeSubpath();
    QRadialGradient bowlShade(QPointF(116, 72), 70);
    bowlShade.setColorAt(0, QColor(150, 152, 170));
    bowlShade.setColorAt(0.35, QColor(62, 64, 78));
    bowlShade.setColorAt(1, QColor(12, 12, 16));
    FillOutlined(p, bowl, bowlShade, ink, 1.8);
    p.save();
    p.setClipPath(bowl);
    // Eleven ribs fan from within 6 units of the apex to 9.4 units apart at y = 112, each a dark
    // stroke with a pale one 1.3 to its right.
    for (int k = -5; k <= 5; ++k) {
        QPainterPath rib;
        rib.moveTo(132 + k * 1.2, 58);
        rib.quadTo(132 + k * 8.8, 66, 132 + k * 9.4, 112);
        p.setPen(QPen(QColor(0, 0, 0, 150), 1.4));
        p.drawPath(rib);
        p.setPen(QPen(QColor(220, 220, 240, 70), 0.8));
        p.drawPath(rib.translated(1.3, 0));
    }
    p.restore();
    p.setPen(QPen(goldDark, 0.8));
    p.setBrush(GoldGradient({126, 52}, {138, 62}));
    p.drawEllipse(QPointF(132, 58), 6, 3.4);

    // Rim band and the peak over the brow.
    QPainterPath rim;
    rim.moveTo(83, 104);
    rim.quadTo(132, 96, 181, 104);
    rim.lineTo(182, 113);
    rim.quadTo(132, 105, 82, 113);
    rim.closeSubpath();
    FillOutlined(p, rim, GoldGradient({132, 96}, {132, 113}), goldDark, 1);
    QPainterPath peak;
    peak.moveTo(78, 108);
    peak.quadTo(132, 104, 186, 108);
    peak.quadTo(190, 118, 178, 124);
    peak.quadTo(132, 114, 86, 124);
    peak.quadTo(74, 118, 78, 108);
    QLinearGradient peakShade(0, 106, 0, 124);
    peakShade.setColorAt(0, QColor(96, 98, 116));
    peakShade.setColorAt(0.5, QColor(36, 36, 44));
    peakShade.setColorAt(1, QColor(10, 10, 14));
    FillOutlined(p, peak, peakShade);
    QPainterPath peakEdge;
    peakEdge.moveTo(86, 124);
    peakEdge.quadTo(132, 114, 178, 124);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(GoldGradient({86, 114}, {178, 124})), 1.8));
    p.drawPath(peakEdge);
}

// The golden crescent standing on the front of the helmet.
void PaintCrescent(QPainter& p)
{
    QPainterPath outer;
    outer.addEllipse(QPointF(132, 28), 64, 62);
    QPainterPath inner;
    inner.addEllipse(QPointF(132, 12), 61, 60);
    // Subtracting an ellipse set 16 units higher leaves a band widest at the foot (outer at y =
    // 90, inner at 72) that thins into two horns where the ellipses cross.
    const QPainterPath crescent = outer.subtracted(inner);
    // The shadow is painted at once, so it must come before the fill.
    DrawSoftShadow(p, crescent, QColor(60, 30, 0, 110), 3, QPointF(2.5, 3));
    QLinearGradient shine(68, 10, 196, 90);
    shine.setColorAt(0, goldLight);
    shine.setColorAt(0.3, gold);
    shine.setColorAt(0.5, QColor(255, 244, 180));
    shine.setColorAt(0.7, gold);
    shine.setColorAt(1, goldDark);
    FillOutlined(p, crescent, shine, QColor(110, 70, 10), 1.4);
    QPainterPath highlight;
    // Its foot at y = 86 lies between the inner and outer feet, so clipped to the crescent it
    // draws a highlight line along the band.
    highlight.addEllipse(QPointF(132, 26), 61.5, 60);
    p.save();
    p.setClipPath(crescent);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 230, 170), 1.4));
    p.drawPath(highlight);
    p.restore();

    // The socket, y 86 to 102, joins the crescent's foot to the helmet's rim band.
    QPainterPath socket;
    socket.moveTo(124, 86);
    socket.lineTo(140, 86);
    socket.lineTo(137, 102);
    socket.lineTo(127, 102);
    socket.closeSubpath();
    FillOutlined(p, socket, GoldGradient({124, 86}, {140, 102}), QColor(110, 70, 10), 1);
}

} // namespace

void PaintSamurai(QPainter& p, const QRectF& target, const QRectF& view)
{
    // Saving here lets the render hints, clip, transform and the pens and brushes the parts leave
    // behind be undone on return.
    p.save();
    Prepare(p);
    p.setClipRect(target);
    p.translate(target.topLeft());
    // A scene point q lands at target.topLeft + (q - view.topLeft) × scale. A view 264 wide from x
    // = 0 in a target 528 wide gives scale 2, putting x = 132 264 pixels right of the target's
    // left edge. Width and height scale separately, and the view must have non-zero size.
    p.scale(target.width() / view.width(), target.height() / view.height());
    p.translate(-view.topLeft());
    PaintGround(p);
    PaintBanner(p);
    PaintBody(p);
    PaintNeckGuard(p);
    PaintFace(p);
    PaintMask(p);
    PaintHelmet(p);
    PaintCrescent(p);
    p.restore();
}

} // namespace soramina::artwork
