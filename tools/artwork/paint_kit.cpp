/*
 * Shared drawing helpers for the artwork tools, from font loading and colour blending to blurred
 * shadows, the wave pattern, the comma crest and image saving. LoadFonts fills the per-face table
 * of family names that JpFont reads, so it has to succeed before fonts are built. DrawSoftShadow
 * renders the shape into an offscreen layer in device pixels, runs the file-local box blur over it
 * and paints the result at once, so it must be called before the shape it lies under. DrawText,
 * DrawSoftShadow and PaintWaves wrap their painter changes in save and restore.
 */
#include "paint_kit.h"

#include <QFontDatabase>
#include <QImageWriter>
#include <QTransform>
#include <cmath>
#include <cstdio>

namespace soramina::artwork {

namespace {

struct FaceFile
{
    Face face;
    const char* path;
};

const FaceFile faceFiles[] = {
    {Face::Gothic, "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"},
    {Face::PGothic, "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"},
    {Face::Mincho, "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"},
};

// Family names indexed by the Face enum's integer value, so the length must match the enum's three
// members.
QString familyOf[3];

// Separable box blur applied three times: close enough to a gaussian for shadows.
QImage Blurred(const QImage& source, int radius)
{
    // Premultiplied pixels let each channel be averaged on its own; the converted copy is blurred
    // in place and returned.
    QImage img = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width();
    const int h = img.height();
    std::vector<int> line;
    // A pass blurs every row or every column. Each line is copied into line first, so writing
    // results back never feeds later sums.
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        line.assign(size_t(inner) * 4, 0);
        for (int o = 0; o < outer; ++o) {
            auto px = [&](int i) -> QRgb* {
                return horizontal ? reinterpret_cast<QRgb*>(img.scanLine(o)) + i
                                  : reinterpret_cast<QRgb*>(img.scanLine(i)) + o;
            };
            for (int i = 0; i < inner; ++i) {
                const QRgb c = *px(i);
                line[size_t(i) * 4 + 0] = qAlpha(c);
                line[size_t(i) * 4 + 1] = qRed(c);
                line[size_t(i) * 4 + 2] = qGreen(c);
                line[size_t(i) * 4 + 3] = qBlue(c);
            }
            // Stepping to i adds the sample at i + radius and drops the one at i - radius - 1, so
            // the window covers i - radius to i + radius. Samples past either end count as zero
            // while the divisor stays span, so edges fade toward transparent: with radius 1, pixel
            // 0 becomes (first + second sample) / 3.
            int sum[4] = {0, 0, 0, 0};
            const int span = 2 * radius + 1;
            for (int i = -radius - 1; i < inner; ++i) {
                const int add = i + radius;
                const int sub = i - radius - 1;
                for (int k = 0; k < 4; ++k) {
                    if (add >= 0 && add < inner)
                        sum[k] += line[size_t(add) * 4 + size_t(k)];
                    if (sub >= 0 && sub < inner)
                        sum[k] -= line[size_t(sub) * 4 + size_t(k)];
                }
                if (i >= 0)
                    *px(i) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
    return img;
}

} // namespace

bool LoadFonts()
{
    for (const FaceFile& f : faceFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(f.path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // Stops at the first face that fails, leaving the rest of familyOf unset.
        if (id < 0 || families.isEmpty()) {
            std::fprintf(stderr, "cannot load font %s\n", f.path);
            return false;
        }
        familyOf[int(f.face)] = families.first();
    }
    return true;
}

QFont JpFont(Face face, qreal pixelSize, bool bold)
{
    QFont font(familyOf[int(face)]);
    font.setPixelSize(qMax(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QColor Mix(const QColor& a, const QColor& b, qreal t)
{
    // Each channel, alpha too, moves linearly; t = 0.4 from red 236 to 190 gives 236 - 46 × 0.4 =
    // 217.6.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QImage BlankImage(int width, int height, const QColor& fill)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    // 3780 dots per metre is about 96 dots per inch.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

void Prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre, qreal letterSpacing)
{
    QFont f = font;
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    QPainterPath path;
    path.addText(0, 0, f, text);
    // Centre on the ink, not on the advance box, so every label sits optically in the middle.
    const QRectF ink = path.boundingRect();
    return QTransform::fromTranslate(centre.x() - ink.center().x(), centre.y() - ink.center().y())
        .map(path);
}

void DrawText(QPainter& p, const QPainterPath& path, const TextLook& look)
{
    p.save();
    // Layers go shadow, rim, fill. The shadow is a plain offset copy, stroked with thicken like
    // the fill so their outlines match.
    if (look.shadow.alpha() > 0) {
        p.setPen(look.thicken > 0 ? QPen(look.shadow, look.thicken) : QPen(Qt::NoPen));
        p.setBrush(look.shadow);
        p.drawPath(path.translated(look.shadowOffset));
    }
    // Stroked before the fill, so the fill hides the rim's inner half.
    if (look.rimWidth > 0 && look.rim.alpha() > 0) {
        p.setPen(QPen(look.rim, look.rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    if (look.thicken > 0)
        p.setPen(QPen(look.fill, look.thicken, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(look.fill);
    p.drawPath(path);
    p.restore();
}

void DrawSoftShadow(
    QPainter& p, const QPainterPath& shape, const QColor& colour, qreal blurRadius, QPointF offset)
{
    const QRectF area = p.transform().map(shape.translated(offset)).boundingRect();
    // Padding by 3 × blurRadius holds the blur's reach of three box radii; blurRadius 9 gives pad
    // 27 and box radius round(9 / 1.7) = 5, a reach of 15.
    const int pad = int(std::ceil(blurRadius * 3));
    const QRect box = area.toAlignedRect().adjusted(-pad, -pad, pad, pad);
    QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        Prepare(lp);
        lp.translate(-box.topLeft());
        lp.setTransform(p.transform(), true);
        lp.setPen(Qt::NoPen);
        lp.setBrush(colour);
        lp.drawPath(shape.translated(offset));
    }
    layer = Blurred(layer, qMax(1, int(std::lround(blurRadius / 1.7))));
    p.save();
    p.resetTransform();
    p.drawImage(box.topLeft(), layer);
    p.restore();
}

void PaintWaves(QPainter& p, const QRectF& area, qreal radius, const QBrush& fill,
    const QColor& line, qreal lineWidth)
{
    p.save();
    p.setClipRect(area);
    // Rows sit half a radius apart and odd rows shift by one radius, half the cap spacing. With
    // radius 30 and height 80: step 15 and rows = ceil(5.33) + 2 = 8; the extra rows cover the
    // foot and the clipped top.
    const qreal rowStep = radius * 0.5;
    const int rows = int(std::ceil(area.height() / rowStep)) + 2;
    // Rows are painted from the top down so that each lower row covers the one behind it.
    for (int row = rows - 1; row >= 0; --row) {
        const qreal y = area.bottom() - row * rowStep + radius * 0.5;
        const qreal shift = (row % 2) * radius;
        for (qreal x = area.left() - 2 * radius + shift; x < area.right() + 2 * radius;
             x += 2 * radius) {
            QPainterPath cap;
            cap.moveTo(x - radius, y);
            // An upper half disc; the rings below shrink to 1, 0.76, 0.52 and 0.28 of radius.
            cap.arcTo(QRectF(x - radius, y - radius, 2 * radius, 2 * radius), 180, -180);
            cap.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawPath(cap);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(line, lineWidth));
            for (int ring = 0; ring < 4; ++ring) {
                const qreal rr = radius * (1 - ring * 0.24);
                p.drawArc(QRectF(x - rr, y - rr, 2 * rr, 2 * rr), 0, 180 * 16);
            }
        }
    }
    p.restore();
}

QPainterPath TomoePath(QPointF centre, qreal radius, qreal start)
{
    QPainterPath crest;
    crest.setFillRule(Qt::WindingFill);
    // Commas are a third of a turn apart. Over 41 discs the angle advances 2 radians, the distance
    // grows from 0.38 to 0.90 of radius and the disc radius falls from 0.29 to 0.02 of it; winding
    // fill and simplified merge the overlaps.
    for (int k = 0; k < 3; ++k) {
        // Each comma is a head that thins into a tail sweeping outward, built from discs.
        const int steps = 40;
        for (int i = 0; i <= steps; ++i) {
            const qreal t = qreal(i) / steps;
            const qreal a = start + k * 2 * M_PI / 3 + t * 2.0;
            const qreal d = radius * (0.38 + t * 0.52);
            const qreal r = radius * 0.27 * (1 - t * 0.85) * (1 - t) + radius * 0.02;
            crest.addEllipse(
                QPointF(centre.x() + d * std::cos(a), centre.y() + d * std::sin(a)), r, r);
        }
    }
    return crest.simplified();
}

bool SaveImage(const QImage& image, const QString& path, int quality)
{
    QImageWriter writer(path);
    // A negative quality keeps the writer's default; the format comes from the file name's suffix.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(
            stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace soramina::artwork
