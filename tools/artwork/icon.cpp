/*
 * Draws the program's icon from one set of shapes and colours in a 256 by 256 space. PaintAppIcon
 * paints it at any size by scaling the painter, and AppIconSvg writes the same layers as SVG text.
 * Both use one order: shadow, sky tile, then, clipped to the tile, halo, sun disc, crest and index
 * line, then an unclipped gloss ring. A constant changed here changes both outputs.
 */
#include "icon.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QList>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>

namespace soramina::artwork {
namespace {

// The drawing, in a 256 × 256 space; the margin leaves room for the shadow. The pictures and
// the scalable icon are both made from these shapes and colours.
const QRectF kTile(12, 12, 232, 232);
constexpr qreal kTileRadius = 44;
const QColor kShadow(0, 0, 0, 110);
constexpr qreal kShadowBlur = 6;
const QPointF kShadowOffset(0, 4);

// WithStops and StopsSvg read the same stop lists, so the picture and the SVG share their
// gradients.
struct Stop
{
    qreal at;
    QColor colour;
};
const QList<Stop> kSky {{0, QColor(18, 26, 70)}, {0.55, QColor(70, 52, 112)},
    {0.82, QColor(208, 112, 72)}, {1, QColor(244, 178, 92)}};

const QPointF kSun(128, 132);
constexpr qreal kHaloRadius = 110;
const QList<Stop> kHalo {{0, QColor(255, 214, 130, 170)}, {1, QColor(255, 160, 90, 0)}};
// The disc's gradient centre lies 18 up and left of the sun, so its light colour is off centre.
// The disc's far edge is about 87 from it, past the radius of 80, so the last stop's colour fills
// the rest.
const QPointF kDiscLight = kSun - QPointF(18, 18);
constexpr qreal kDiscLightRadius = 80;
const QList<Stop> kDisc {{0, QColor(255, 240, 170)}, {1, QColor(232, 178, 60)}};
constexpr qreal kDiscRadius = 62;
const QColor kDiscRim(150, 100, 24);
constexpr qreal kDiscRimWidth = 3;
const QColor kCrest(150, 40, 36);
// A radius of 46 keeps the crest inside the disc of 62.
constexpr qreal kCrestRadius = 46;

// The index line: low on the left, climbing to the upper right, with a white edge so that it
// reads on the sun as well as on the sky.
const QColor kLineEdge(Qt::white);
// The white pen is 10 wider than the green one drawn over it, leaving a white edge 5 wide on each
// side.
constexpr qreal kLineEdgeWidth = 22;
const QColor kLine(0, 150, 90);
constexpr qreal kLineWidth = 12;

const QColor kGloss(255, 255, 255, 90);
constexpr qreal kGlossWidth = 3;

QPainterPath TileShape()
{
    QPainterPath shape;
    shape.addRoundedRect(kTile, kTileRadius, kTileRadius);
    return shape;
}

QPainterPath Crest()
{
    return TomoePath(kSun, kCrestRadius, -M_PI / 2);
}

QPainterPath IndexLine()
{
    // The line runs from x 0 to 256, past the tile's edges at 12 and 244, so the tile clip cuts
    // its ends instead of showing its round caps.
    QPainterPath line;
    line.moveTo(0, 206);
    line.lineTo(52, 188);
    line.lineTo(86, 200);
    line.lineTo(132, 150);
    line.lineTo(164, 166);
    line.lineTo(206, 96);
    line.lineTo(256, 60);
    return line;
}

// Takes and returns the gradient by value, so one helper fills both linear and radial gradients.
template <typename Gradient> Gradient WithStops(Gradient gradient, const QList<Stop>& stops)
{
    for (const Stop& stop : stops)
        gradient.setColorAt(stop.at, stop.colour);
    return gradient;
}

QString Num(qreal value)
{
    return QString::number(value, 'g', 7);
}

QString Rgb(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

QString Opacity(const QColor& colour)
{
    // Rounds alpha to three places: kShadow's alpha of 110 gives 0.431.
    return Num(std::round(colour.alphaF() * 1000) / 1000);
}

QString StopsSvg(const QList<Stop>& stops)
{
    QString out;
    for (const Stop& stop : stops)
        out += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\" stop-opacity=\"%3\"/>")
                   .arg(Num(stop.at), Rgb(stop.colour), Opacity(stop.colour));
    return out;
}

// Turns Qt's elements into SVG commands. A CurveToElement holds the first control point and two
// CurveToDataElements follow, giving C x1 y1 x2 y2 x y.
QString PathData(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = Num(e.x) + QLatin1Char(' ') + Num(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            parts << QStringLiteral("M") + point;
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L") + point;
            break;
        case QPainterPath::CurveToElement:
            parts << QStringLiteral("C") + point;
            break;
        case QPainterPath::CurveToDataElement:
            parts << point;
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

QString FillRule(const QPainterPath& path)
{
    // The SVG must fill with the path's own rule, or holes left open in the raster picture may be
    // filled.
    return path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero")
                                              : QStringLiteral("evenodd");
}

} // namespace

QImage PaintAppIcon(int size)
{
    QImage image = BlankImage(size, size);
    QPainter p(&image);
    Prepare(p);
    // Maps the 256 space onto the image: at size 16 the factor is 0.0625 and the tile spans 0.75
    // to 15.25.
    p.scale(size / 256.0, size / 256.0);

    const QPainterPath tile = TileShape();
    DrawSoftShadow(p, tile, kShadow, kShadowBlur, kShadowOffset);

    p.setPen(Qt::NoPen);
    p.setBrush(WithStops(QLinearGradient(0, kTile.top(), 0, kTile.bottom()), kSky));
    p.drawPath(tile);
    // Clipping after the tile is filled keeps the halo, disc, crest and line inside its rounded
    // corners.
    p.setClipPath(tile);

    p.setBrush(WithStops(QRadialGradient(kSun, kHaloRadius), kHalo));
    p.drawEllipse(kSun, kHaloRadius, kHaloRadius);
    p.setBrush(WithStops(QRadialGradient(kDiscLight, kDiscLightRadius), kDisc));
    p.setPen(QPen(kDiscRim, kDiscRimWidth));
    p.drawEllipse(kSun, kDiscRadius, kDiscRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(kCrest);
    p.drawPath(Crest());

    const QPainterPath line = IndexLine();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLineEdge, kLineEdgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    p.setPen(QPen(kLine, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);

    // The ring is drawn unclipped; insetting by half the pen width puts its whole 3 wide stroke
    // inside the tile's edge.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGloss, kGlossWidth));
    const qreal inset = kGlossWidth / 2;
    p.drawRoundedRect(
        kTile.adjusted(inset, inset, -inset, -inset), kTileRadius - 1, kTileRadius - 1);
    return image;
}

QByteArray AppIconSvg()
{
    // The pictures blur the shadow with three rounds of a box blur of radius blur / 1.7 in each
    // direction; a Gaussian of the same spread stands in for it.
    const int box = qMax(1, int(std::lround(kShadowBlur / 1.7)));
    // A box of width 2 box + 1 has variance ((2 box + 1)^2 - 1) / 12, and three passes add three
    // such variances. Blur 6 gives box 4 and a deviation of the square root of 20, about 4.47.
    const qreal deviation = std::sqrt(3.0 * ((2 * box + 1) * (2 * box + 1) - 1) / 12);
    const auto rect = [](const QRectF& r, qreal radius) {
        return QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"")
            .arg(Num(r.x()), Num(r.y()), Num(r.width()), Num(r.height()), Num(radius));
    };
    const QPainterPath crestShape = Crest();
    const QString line = PathData(IndexLine());
    const qreal inset = kGlossWidth / 2;

    QString svg;
    QTextStream out(&svg);
    // The filter region reaches 10 percent past the shadow rectangle on each side, 23.2 units for
    // the 232 wide tile, roomy for a deviation of 4.47. The userSpaceOnUse gradients use the same
    // 256 space coordinates as the painter's gradients.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n"
        << "<defs>\n"
        << "<filter id=\"shadow\" x=\"-0.1\" y=\"-0.1\" width=\"1.2\" height=\"1.2\">"
        << "<feGaussianBlur stdDeviation=\"" << Num(deviation) << "\"/></filter>\n"
        << "<linearGradient id=\"sky\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\""
        << Num(kTile.top()) << "\" x2=\"0\" y2=\"" << Num(kTile.bottom()) << "\">" << StopsSvg(kSky)
        << "</linearGradient>\n"
        << "<radialGradient id=\"halo\" gradientUnits=\"userSpaceOnUse\" cx=\"" << Num(kSun.x())
        << "\" cy=\"" << Num(kSun.y()) << "\" r=\"" << Num(kHaloRadius) << "\">" << StopsSvg(kHalo)
        << "</radialGradient>\n"
        << "<radialGradient id=\"disc\" gradientUnits=\"userSpaceOnUse\" cx=\""
        << Num(kDiscLight.x()) << "\" cy=\"" << Num(kDiscLight.y()) << "\" r=\""
        << Num(kDiscLightRadius) << "\">" << StopsSvg(kDisc) << "</radialGradient>\n"
        << "<clipPath id=\"tile\"><rect " << rect(kTile, kTileRadius) << "/></clipPath>\n"
        << "</defs>\n"
        << "<rect " << rect(kTile.translated(kShadowOffset), kTileRadius) << " fill=\""
        << Rgb(kShadow) << "\" fill-opacity=\"" << Opacity(kShadow)
        << "\" filter=\"url(#shadow)\"/>\n"
        << "<rect " << rect(kTile, kTileRadius) << " fill=\"url(#sky)\"/>\n"
        << "<g clip-path=\"url(#tile)\">\n"
        << "<circle cx=\"" << Num(kSun.x()) << "\" cy=\"" << Num(kSun.y()) << "\" r=\""
        << Num(kHaloRadius) << "\" fill=\"url(#halo)\"/>\n"
        << "<circle cx=\"" << Num(kSun.x()) << "\" cy=\"" << Num(kSun.y()) << "\" r=\""
        << Num(kDiscRadius) << "\" fill=\"url(#disc)\" stroke=\"" << Rgb(kDiscRim)
        << "\" stroke-width=\"" << Num(kDiscRimWidth) << "\"/>\n"
        << "<path fill=\"" << Rgb(kCrest) << "\" fill-rule=\"" << FillRule(crestShape) << "\" d=\""
        << PathData(crestShape) << "\"/>\n"
        << "<path fill=\"none\" stroke=\"" << Rgb(kLineEdge) << "\" stroke-width=\""
        << Num(kLineEdgeWidth) << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\""
        << line << "\"/>\n"
        << "<path fill=\"none\" stroke=\"" << Rgb(kLine) << "\" stroke-width=\"" << Num(kLineWidth)
        << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\"" << line << "\"/>\n"
        << "</g>\n"
        << "<rect " << rect(kTile.adjusted(inset, inset, -inset, -inset), kTileRadius - 1)
        << " fill=\"none\" stroke=\"" << Rgb(kGloss) << "\" stroke-opacity=\"" << Opacity(kGloss)
        << "\" stroke-width=\"" << Num(kGlossWidth) << "\"/>\n"
        << "</svg>\n";
    // Pushes any text the stream still buffers into svg before it is converted.
    out.flush();
    return svg.toUtf8();
}

} // namespace soramina::artwork
