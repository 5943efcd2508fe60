/*
 * Paints the button pictures. PaintButton picks a palette by tint and has PaintBevel draw the
 * rounded face, its four bevel strips, the face gradient and the outline. It then lays out the
 * label lines and an optional icon as one group centred on the button. Icons are filled outlines
 * built by uniting and subtracting paths, so they are filled like the label's text paths. A
 * pressed picture swaps the bevel's light and dark, drops the gloss and moves the group down and
 * right.
 */
#include "buttons.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPathStroker>

namespace soramina::artwork {

namespace {

// Colours of one tint, in the order of PaletteOf's brace lists: three face gradient stops, the
// bevel's light and dark, then outline, label and icon fill.
struct Palette
{
    QColor faceTop;
    QColor faceMid;
    QColor faceBottom;
    QColor light;
    QColor dark;
    QColor outline;
    QColor label;
    QColor iconFill;
};

Palette PaletteOf(Tint tint)
{
    if (tint == Tint::Yellow)
        return {QColor(255, 243, 160), QColor(252, 222, 84), QColor(230, 180, 36),
            QColor(255, 252, 222), QColor(150, 104, 10), QColor(92, 64, 8), QColor(46, 32, 4),
            QColor(150, 40, 24)};
    return {QColor(208, 224, 210), QColor(178, 200, 182), QColor(138, 164, 146),
        QColor(240, 250, 242), QColor(74, 96, 82), QColor(52, 66, 56), QColor(22, 40, 30),
        QColor(30, 70, 130)};
}

// Icons are drawn into a square of side s centred at c. The printer is a body with a sheet
// fed in at the back and a printed sheet coming out at the front.
QPainterPath PrinterIcon(QPointF c, qreal s)
{
    const qreal l = c.x() - s / 2;
    const qreal t = c.y() - s / 2;
    QPainterPath body;
    // The body spans 0.30 to 0.74 of the height and the out sheet 0.56 to 1.0, so they overlap.
    // Subtracting the whole sheet from the body and adding back only its frame leaves the sheet's
    // inside open, where the lines show.
    body.addRoundedRect(QRectF(l, t + s * 0.30, s, s * 0.44), s * 0.1, s * 0.1);
    QPainterPath paperIn;
    paperIn.addRect(QRectF(l + s * 0.2, t, s * 0.6, s * 0.26));
    QPainterPath paperOut;
    paperOut.addRect(QRectF(l + s * 0.16, t + s * 0.56, s * 0.68, s * 0.44));
    QPainterPath lines;
    for (int k = 0; k < 3; ++k)
        lines.addRect(QRectF(l + s * 0.26, t + s * (0.68 + k * 0.1), s * 0.48, s * 0.045));
    // The frame is 0.06 s wide at the sides and 0.04 s at top and bottom; the last line ends at
    // 0.925 s, inside the inner edge at 0.96 s.
    QPainterPath inner;
    inner.addRect(QRectF(l + s * 0.22, t + s * 0.6, s * 0.56, s * 0.36));
    const QPainterPath frame = paperOut.subtracted(inner);
    return body.subtracted(paperOut).united(paperIn).united(frame).united(lines);
}

QPainterPath PowerIcon(QPointF c, qreal s)
{
    QPainterPath arc;
    // The ring's centre is 0.06 s below c. Qt angles run anticlockwise from three o'clock, so
    // starting at 120 degrees and sweeping 300 ends at 60. That leaves a 60 degree gap centred on
    // the top, where the stem passes.
    const QRectF ring(c.x() - s * 0.42, c.y() - s * 0.36, s * 0.84, s * 0.84);
    // arcTo joins the path's current point, here the origin, to the arc's start with a line;
    // moving there first avoids that stray line.
    arc.arcMoveTo(ring, 120);
    arc.arcTo(ring, 120, 300);
    QPainterPathStroker stroker(QPen(Qt::black, s * 0.14, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    stem.moveTo(c.x(), c.y() - s * 0.5);
    stem.lineTo(c.x(), c.y() + 0.02 * s);
    return stroker.createStroke(arc).united(stroker.createStroke(stem));
}

// A hooked arrow: up from the lower right, round to the left, ending in a head pointing left.
QPainterPath ReturnIcon(QPointF c, qreal s)
{
    const qreal l = c.x() - s / 2;
    const qreal t = c.y() - s / 2;
    QPainterPath shaft;
    shaft.moveTo(l + s * 0.86, t + s * 0.92);
    shaft.lineTo(l + s * 0.86, t + s * 0.55);
    shaft.cubicTo(l + s * 0.86, t + s * 0.3, l + s * 0.72, t + s * 0.26, l + s * 0.5, t + s * 0.26);
    shaft.lineTo(l + s * 0.3, t + s * 0.26);
    // Flat caps: the shaft ends at 0.3 s, inside the head's base at 0.36 s, so the overlap hides
    // the cut end and the union has no seam.
    QPainterPathStroker stroker(
        QPen(Qt::black, s * 0.17, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    QPainterPath head;
    // The tip sits at the square's left edge and the base is 0.52 s tall, centred on the shaft's
    // height of 0.26 s.
    head.moveTo(l, t + s * 0.26);
    head.lineTo(l + s * 0.36, t);
    head.lineTo(l + s * 0.36, t + s * 0.52);
    head.closeSubpath();
    return stroker.createStroke(shaft).united(head);
}

QPainterPath IconPath(Icon icon, QPointF c, qreal s)
{
    switch (icon) {
    case Icon::Printer:
        return PrinterIcon(c, s);
    case Icon::Power:
        return PowerIcon(c, s);
    case Icon::Return:
        return ReturnIcon(c, s);
    case Icon::None:
        break;
    }
    return {};
}

// Draws four trapezoid strips between outer and the rectangle inset by bevel, the gradient face
// inside them, and the outline last, over the strips' outer edges.
void PaintBevel(
    QPainter& p, const QRectF& outer, qreal radius, qreal bevel, const Palette& pal, bool pressed)
{
    QPainterPath shape;
    shape.addRoundedRect(outer, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(pal.faceMid);
    p.drawPath(shape);

    const QRectF in = outer.adjusted(bevel, bevel, -bevel, -bevel);
    const QColor lit = pressed ? pal.dark : pal.light;
    const QColor shade = pressed ? pal.light : pal.dark;
    p.save();
    // The strips are straight quadrilaterals; the clip keeps their corners out of the rounded
    // corners.
    p.setClipPath(shape);
    auto quad = [&](QPointF a, QPointF b, QPointF c, QPointF d, const QColor& col) {
        QPainterPath q;
        q.moveTo(a);
        q.lineTo(b);
        q.lineTo(c);
        q.lineTo(d);
        q.closeSubpath();
        p.setBrush(col);
        p.drawPath(q);
    };
    // Top and left take the lit colour, bottom and right the shade, with the side strips mixed
    // with faceMid. Pressed swaps lit and shade.
    quad(outer.topLeft(), outer.topRight(), in.topRight(), in.topLeft(), lit);
    quad(outer.topLeft(), in.topLeft(), in.bottomLeft(), outer.bottomLeft(),
        Mix(lit, pal.faceMid, 0.3));
    quad(outer.bottomLeft(), in.bottomLeft(), in.bottomRight(), outer.bottomRight(), shade);
    quad(outer.topRight(), outer.bottomRight(), in.bottomRight(), in.topRight(),
        Mix(shade, pal.faceMid, 0.25));
    p.restore();

    QPainterPath face;
    face.addRoundedRect(in, radius * 0.45, radius * 0.45);
    QLinearGradient faceShade(0, in.top(), 0, in.bottom());
    if (pressed) {
        faceShade.setColorAt(0, Mix(pal.faceBottom, pal.dark, 0.15));
        faceShade.setColorAt(0.5, Mix(pal.faceMid, pal.faceBottom, 0.5));
        faceShade.setColorAt(1, pal.faceMid);
    } else {
        faceShade.setColorAt(0, pal.faceTop);
        faceShade.setColorAt(0.5, pal.faceMid);
        faceShade.setColorAt(1, pal.faceBottom);
    }
    p.setBrush(faceShade);
    p.drawPath(face);
    if (!pressed) {
        // The gloss covers the face's upper half, inset one pixel at the top and sides, and fades
        // from white at alpha 96 to clear at mid-height.
        QLinearGradient gloss(0, in.top(), 0, in.top() + in.height() * 0.5);
        gloss.setColorAt(0, QColor(255, 255, 255, 96));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(gloss);
        QPainterPath upper;
        upper.addRoundedRect(in.adjusted(1, 1, -1, -in.height() * 0.5), radius * 0.4, radius * 0.4);
        p.drawPath(upper);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal.outline, kScale * 1.0));
    p.drawPath(shape);
}

} // namespace

QImage PaintButton(const ButtonSpec& spec, bool pressed)
{
    QImage img = BlankImage(spec.size.width(), spec.size.height());
    QPainter p(&img);
    Prepare(p);
    const Palette pal = PaletteOf(spec.tint);
    // Insetting by half the outline pen's width keeps the whole stroke inside the image.
    const QRectF outer
        = QRectF(img.rect()).adjusted(kScale * 0.5, kScale * 0.5, -kScale * 0.5, -kScale * 0.5);
    PaintBevel(p, outer, kScale * 3.2, kScale * 2.4, pal, pressed);

    const QFont font = JpFont(Face::Gothic, spec.fontPx, true);
    const qreal lineStep = spec.fontPx * 1.22;
    QPainterPath label;
    for (int i = 0; i < spec.lines.size(); ++i) {
        // Lines are centred about y = 0. With two lines at fontPx 28, lineStep is 34.16 and the
        // offsets are -17.08 and +17.08.
        const qreal y = (i - (spec.lines.size() - 1) / 2.0) * lineStep;
        QPainterPath line = TextPath(spec.lines[i], font, QPointF(0, 0), spec.letterSpacing);
        line.translate(0, y);
        label.addPath(line);
    }
    const QRectF labelBox = label.boundingRect();
    QPainterPath icon;
    qreal groupWidth = labelBox.width();
    const qreal iconSize = spec.fontPx * 1.1;
    const qreal gap = spec.fontPx * 0.4;
    // The icon and the gap sit left of the label. At fontPx 42 the icon is 46.2 wide and the gap
    // 16.8, adding 63 to the group's width.
    if (spec.icon != Icon::None)
        groupWidth += iconSize + gap;
    const QPointF centre = QRectF(img.rect()).center()
        + (pressed ? QPointF(kScale * 0.7, kScale * 0.7) : QPointF(0, 0));
    const qreal groupLeft = centre.x() - groupWidth / 2;
    if (spec.icon != Icon::None)
        icon = IconPath(spec.icon, QPointF(groupLeft + iconSize / 2, centre.y()), iconSize);
    // Puts the label's right edge on the group's right edge and its box centre on the button's
    // vertical centre. With no icon this also centres it horizontally.
    label.translate(groupLeft + groupWidth - labelBox.right(), centre.y() - labelBox.center().y());

    const QColor emboss
        = spec.tint == Tint::Yellow ? QColor(255, 255, 230, 150) : QColor(255, 255, 255, 140);
    DrawText(p, label, {pal.label, Qt::transparent, 0, emboss, QPointF(0, kScale * 0.5)});
    if (!icon.isEmpty())
        DrawText(p, icon, {pal.iconFill, Qt::transparent, 0, emboss, QPointF(0, kScale * 0.5)});
    return img;
}

} // namespace soramina::artwork
