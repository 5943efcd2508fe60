#include "engine/readout_text.h"

#include "platform/numtext.h"

#include <algorithm>

namespace soramina {

namespace {

QString WithoutLeadingZero(const QString& digits)
{
    return digits.startsWith(QLatin1Char('0')) ? digits.mid(1) : digits;
}

// Date, prices, volume and index: the part both readout lines share.
QString ReadoutLine(const BarSeries& bars, int bar, const QString& year, const QString& month,
    const QString& day, float index)
{
    const auto b = std::size_t(std::clamp(bar, 0, kBarSlots));
    return year + QStringLiteral("年") + month + QStringLiteral("月") + day + QStringLiteral("日")
        + QStringLiteral("   週始値") + DecimalText(bars.open[b]) + QStringLiteral("円  高値")
        + DecimalText(bars.high[b]) + QStringLiteral("円  安値") + DecimalText(bars.low[b])
        + QStringLiteral("円  終値") + DecimalText(bars.close[b]) + QStringLiteral("円   週出来高 ")
        + VolumeText(bars.volume[b]) + QStringLiteral("万株  指標 ") + IndexText(index);
}

} // namespace

QString IndexText(float index)
{
    const QString text = DecimalText(index);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? text : text.left(point + 2);
}

QString VolumeText(double volume)
{
    return DecimalText(volume).chopped(1);
}

QString LastBarReadout(const BarSeries& bars, int bar, const DateTexts& date, float index)
{
    return ReadoutLine(bars, bar, date.year, date.month, date.day, index);
}

QString CursorReadout(const BarSeries& bars, int bar, float index, float smoothed)
{
    const QString date = QString::number(bars.dateLong[std::size_t(std::clamp(bar, 0, kBarSlots))]);
    return ReadoutLine(bars, bar, date.left(4), WithoutLeadingZero(date.mid(4, 2)),
               WithoutLeadingZero(date.right(2)), index)
        + QStringLiteral("  SM:") + IndexText(smoothed);
}

} // namespace soramina
