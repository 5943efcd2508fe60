#include "zone_band.h"

#include "paint_kit.h"

namespace soramina::artwork {

namespace {

// The chart box on a 2560 x 1440 screen (0.8 x 0.92 of its width, 0.6 x 0.85 of its height:
// 1884.2 x 734.4 pixels), so that the picture is only ever scaled down up to that screen. Its
// proportion is that of the box on every 16 : 9 screen, so the labels stand upright there.
constexpr int kWidth = 1885;
constexpr int kHeight = 735;

// Sizes of the labels and rules, in pixels of a picture 295 rows high, grown with the picture.
constexpr qreal kGrowth = kHeight / 295.0;

// The band edges at 21.4 %, 49.8 % and 68.8 % of the height: where the index levels 80, 50 and
// 30 fall when the box is scaled from 103 at the top to -3 at the bottom.
int RowAt(qreal fraction)
{
    return int(std::lround(fraction * kHeight));
}

struct Band
{
    int firstRow;
    QColor colour;
    const char* label;
    QColor labelColour;
    qreal labelLevel; // index level of the label's middle, between two grid lines
};

const Band bands[] = {
    {0, QColor(255, 173, 156), "極めて危険", QColor(168, 44, 28), 85},
    {RowAt(0.214), QColor(239, 231, 140), "危険", QColor(128, 104, 0), 65},
    {RowAt(0.498), QColor(255, 255, 255), nullptr, {}, 0},
    {RowAt(0.688), QColor(189, 239, 247), "安全", QColor(22, 96, 136), 15},
};

qreal RowOfLevel(qreal level)
{
    return (103 - level) / 106 * kHeight;
}

} // namespace

QImage PaintZoneBand()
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
    // A soft seam on the last rows of each band, a shade darker than the band above it.
    const int seamRows = int(std::lround(kGrowth));
    for (int i = 0; i + 1 < count; ++i) {
        const QColor seam
            = Mix(Mix(bands[i].colour, bands[i + 1].colour, 0.5), QColor(96, 96, 96), 0.18);
        p.fillRect(QRect(0, bands[i + 1].firstRow - seamRows, kWidth, seamRows), seam);
    }
    p.end();

    // The labels are drawn as coverage masks and blended with coverage cut to 16 steps, so
    // the picture keeps few enough colours for an exact GIF palette.
    QImage mask(kWidth, kHeight, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter m(&mask);
    Prepare(m);
    QFont font = JpFont(Face::PGothic, 12 * kGrowth, true);
    font.setHintingPreference(QFont::PreferFullHinting);
    m.setFont(font);
    m.setPen(Qt::black);
    const QFontMetricsF fm(font);
    for (const Band& band : bands) {
        if (!band.label)
            continue;
        const QString text = QString::fromUtf8(band.label);
        const qreal x = std::round(kWidth - 9 * kGrowth - fm.horizontalAdvance(text));
        const qreal mid = RowOfLevel(band.labelLevel);
        // A short rule before the label ties it to its band without reaching the chart texts.
        m.fillRect(QRectF(x - std::round(15 * kGrowth), std::floor(mid), std::round(10 * kGrowth),
                       std::round(kGrowth)),
            QColor(0, 0, 0, 110));
        m.drawText(QPointF(x, std::round(mid + (fm.ascent() - fm.descent()) / 2.0)), text);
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
                    row[x] = Mix(QColor(row[x]), bands[i].labelColour, level / 15.0).rgb();
            }
        }
    }
    return img;
}

} // namespace soramina::artwork
