#include "notice.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QStringList>

namespace soramina::artwork {

namespace {

// Twips of the confirmation screen to pixels of this picture, which fills the grey box at
// (400, 400) of the form.
constexpr qreal kTwip = kScale / 15.0;
constexpr qreal kBoxLeft = 400;
constexpr qreal kBoxTop = 400;
constexpr qreal kPortraitLeft = 1240;
constexpr qreal kPortraitWidth = 1050;

// The panel: a soft grey with a faint wave pattern along its foot.
void PaintPanel(QPainter& p, const QRectF& area)
{
    QLinearGradient grey(0, area.top(), 0, area.bottom());
    grey.setColorAt(0, QColor(204, 208, 208));
    grey.setColorAt(1, QColor(182, 188, 188));
    p.fillRect(area, grey);
    QLinearGradient sea(0, area.bottom() - 80, 0, area.bottom());
    sea.setColorAt(0, QColor(190, 196, 196));
    sea.setColorAt(1, QColor(174, 182, 184));
    PaintWaves(p, QRectF(area.left(), area.bottom() - 80, area.width(), 80), 30, sea,
        QColor(255, 255, 255, 60), 2);
}

QPainterPath BalloonShape(const QRectF& body, QPointF tip, qreal baseLeft, qreal baseRight)
{
    const qreal radius = 64;
    QPainterPath round;
    round.addRoundedRect(body, radius, radius);
    QPainterPath tail;
    tail.moveTo(baseLeft, body.bottom() - 20);
    tail.quadTo(baseLeft - 8, body.bottom() + 40, tip.x(), tip.y());
    tail.quadTo(baseLeft + 40, body.bottom() + 30, baseRight, body.bottom() - 20);
    tail.closeSubpath();
    return round.united(tail);
}

} // namespace

QImage PaintNoticeBalloon()
{
    const int width = int(5415 * kTwip);
    const int height = int(2950 * kTwip);
    QImage img = BlankImage(width, height, Qt::white);
    QPainter p(&img);
    Prepare(p);
    PaintPanel(p, QRectF(img.rect()));

    // The tail ends just above the top middle of the portrait, which stands below this box.
    const qreal portraitMid = (kPortraitLeft - kBoxLeft + kPortraitWidth / 2) * kTwip;
    const QPointF tip(portraitMid, height - 10);
    const QRectF body(30, 24, width - 66, height * 0.74);
    const QPainterPath balloon = BalloonShape(body, tip, portraitMid + 60, portraitMid + 190);
    DrawSoftShadow(p, balloon, QColor(40, 50, 70, 110), 9, QPointF(6, 9));
    QLinearGradient paper(0, body.top(), 0, body.bottom());
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(240, 245, 252));
    p.setBrush(paper);
    p.setPen(QPen(QColor(86, 106, 150), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(balloon);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 214, 236), 2));
    p.drawRoundedRect(body.adjusted(12, 12, -12, -12), 52, 52);

    // The notice, broken where a reader pauses: the first sentence, then the second in two.
    const QStringList lines = {
        QStringLiteral("ソラミナは、株式投資をサポートするソフトです。"),
        QStringLiteral("このソフトで得られた情報に基付く"),
        QStringLiteral("実際の売買は自己責任の下で行ってください。"),
    };
    const QFont font = JpFont(Face::PGothic, 44, true);
    const QFontMetricsF fm(font);
    qreal blockWidth = 0;
    for (const QString& line : lines)
        blockWidth = qMax(blockWidth, fm.horizontalAdvance(line));
    const qreal lineStep = 44 * 1.75;
    const qreal left = body.center().x() - blockWidth / 2;
    const qreal firstBaseline = body.center().y() - lineStep * (lines.size() - 1) / 2.0
        + (fm.ascent() - fm.descent()) / 2.0;
    QPainterPath text;
    for (int i = 0; i < lines.size(); ++i)
        text.addText(left, firstBaseline + i * lineStep, font, lines[i]);
    DrawText(p, text, {QColor(0, 50, 190), Qt::transparent, 0, QColor(0, 0, 0, 0), {}, 0.6});
    return img;
}

} // namespace soramina::artwork
