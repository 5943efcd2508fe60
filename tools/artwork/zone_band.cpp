#include "zone_band.h"

#include "paint_kit.h"

namespace soramina::artwork {

namespace {

constexpr int kWidth = 625;
constexpr int kHeight = 295;

struct Band
{
    int firstRow;
    QColor colour;
    const char* label;
    QColor labelColour;
    qreal labelLevel; // index level of the label's middle, between two grid lines
};

// The chart box maps 103 at the top and -3 at the bottom onto 295 rows, so the levels 80, 50
// and 30 fall on rows 63, 147 and 203.
const Band bands[] = {
    {0, QColor(255, 173, 156), "極めて危険", QColor(168, 44, 28), 85},
    {63, QColor(239, 231, 140), "危険", QColor(128, 104, 0), 65},
    {147, QColor(255, 255, 255), nullptr, {}, 0},
    {203, QColor(189, 239, 247), "安全", QColor(22, 96, 136), 15},
};

qreal rowOfLevel(qreal level)
{
    return (103 - level) / 106 * kHeight;
}

// The picture is stretched over a chart box that is wider in proportion (about 2.5 : 1 on a
// wide display against 2.1 : 1 here); the labels are narrowed to look upright there.
constexpr qreal kLabelNarrowing = 0.85;

} // namespace

QImage paintZoneBand()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    QPainter p(&img);
    const int count = int(std::size(bands));
    for (int i = 0; i < count; ++i) {
        const int bottom = i + 1 < count ? bands[i + 1].firstRow : kHeight;
        p.fillRect(
            QRect(0, bands[i].firstRow, kWidth, bottom - bands[i].firstRow), bands[i].colour);
    }
    // A soft seam on the last row of each band, a shade darker than the band above it.
    for (int i = 0; i + 1 < count; ++i) {
        const QColor seam
            = mix(mix(bands[i].colour, bands[i + 1].colour, 0.5), QColor(96, 96, 96), 0.18);
        p.fillRect(QRect(0, bands[i + 1].firstRow - 1, kWidth, 1), seam);
    }
    p.end();

    // The labels are drawn as coverage masks and blended with coverage cut to 16 steps, so
    // the picture keeps few enough colours for an exact GIF palette.
    QImage mask(kWidth, kHeight, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter m(&mask);
    prepare(m);
    QFont font = jpFont(Face::PGothic, 12, true);
    font.setHintingPreference(QFont::PreferFullHinting);
    m.setFont(font);
    m.setPen(Qt::black);
    const QFontMetricsF fm(font);
    for (const Band& band : bands) {
        if (!band.label)
            continue;
        const QString text = QString::fromUtf8(band.label);
        const qreal textWidth = fm.horizontalAdvance(text) * kLabelNarrowing;
        const qreal x = std::round(kWidth - 9 - textWidth);
        const qreal mid = rowOfLevel(band.labelLevel);
        // A short rule before the label ties it to its band without reaching the chart texts.
        m.fillRect(QRectF(x - 15, std::floor(mid), 10, 1), QColor(0, 0, 0, 110));
        m.save();
        m.translate(x, std::round(mid + (fm.ascent() - fm.descent()) / 2.0));
        m.scale(kLabelNarrowing, 1);
        m.drawText(QPointF(0, 0), text);
        m.restore();
    }
    m.end();
    for (int i = 0; i < count; ++i) {
        if (!bands[i].label)
            continue;
        const int bottom = i + 1 < count ? bands[i + 1].firstRow : kHeight;
        for (int y = bands[i].firstRow; y < bottom; ++y) {
            const uchar* coverage = mask.constScanLine(y);
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                const int level = (coverage[x] * 15 + 127) / 255;
                if (level > 0)
                    row[x] = mix(QColor(row[x]), bands[i].labelColour, level / 15.0).rgb();
            }
        }
    }
    return img;
}

} // namespace soramina::artwork
