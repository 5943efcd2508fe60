/*
 * Builds the Japanese readout texts of one weekly bar: date, open, high, low and close in yen,
 * weekly volume and index values. Private helpers make the date either from the caller's date
 * texts or from the bar's dateLong, and build the prices-volume-index line the two readout lines
 * share. Each bar number is clamped to 0..kBarSlots before any array is read.
 */
#include "engine/readout_text.h"

#include "platform/numtext.h"

#include <algorithm>

namespace soramina {

namespace {

QString WithoutLeadingZero(const QString& digits)
{
    // Only one leading zero is dropped: "05" -> "5", and "00" -> "0".
    return digits.startsWith(QLatin1Char('0')) ? digits.mid(1) : digits;
}

std::size_t SlotOf(int bar)
{
    // A bar past kBarSlots reads the last slot and a negative bar reads slot 0, so a stray cursor
    // position never indexes outside the arrays.
    return std::size_t(std::clamp(bar, 0, kBarSlots));
}

QString DateText(const QString& year, const QString& month, const QString& day)
{
    return year + QStringLiteral("年") + month + QStringLiteral("月") + day + QStringLiteral("日");
}

// The date from dateLong, month and day without leading zero.
QString LongDateText(const BarSeries& bars, int bar)
{
    const QString date = QString::number(bars.dateLong[SlotOf(bar)]);
    // The digits are split as four, two and two: 20230105 -> "2023", "1", "5".
    return DateText(
        date.left(4), WithoutLeadingZero(date.mid(4, 2)), WithoutLeadingZero(date.right(2)));
}

// "始値…円  高値…円  安値…円  終値…円".
QString PricesText(const BarSeries& bars, int bar)
{
    const std::size_t b = SlotOf(bar);
    return QStringLiteral("始値") + DecimalText(bars.open[b]) + QStringLiteral("円  高値")
        + DecimalText(bars.high[b]) + QStringLiteral("円  安値") + DecimalText(bars.low[b])
        + QStringLiteral("円  終値") + DecimalText(bars.close[b]) + QStringLiteral("円");
}

// Date, prices, volume and index: the part both readout lines share.
QString ReadoutLine(const BarSeries& bars, int bar, const QString& date, float index)
{
    return date + QStringLiteral("   週") + PricesText(bars, bar) + QStringLiteral("   週出来高 ")
        + VolumeText(bars.volume[SlotOf(bar)]) + QStringLiteral("万株  指標 ") + IndexText(index);
}

} // namespace

QString IndexText(float index)
{
    const QString text = DecimalText(index);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // Keeping point + 2 characters keeps the point and one digit after it: "63.47" has its point
    // at 2, and left(4) gives "63.4".
    return point < 0 ? text : text.left(point + 2);
}

QString VolumeText(double volume)
{
    // Dropping the last character turns a whole volume into tenths without rounding: "123456" ->
    // "12345".
    return DecimalText(volume).chopped(1);
}

QString LastBarReadout(const BarSeries& bars, int bar, const DateTexts& date, float index)
{
    return ReadoutLine(bars, bar, DateText(date.year, date.month, date.day), index);
}

QString CursorReadout(const BarSeries& bars, int bar, float index, float smoothed)
{
    return ReadoutLine(bars, bar, LongDateText(bars, bar), index) + QStringLiteral("  SM:")
        + IndexText(smoothed);
}

QString CandleReadout(const BarSeries& bars, int bar)
{
    return LongDateText(bars, bar) + QStringLiteral("の週  ") + PricesText(bars, bar);
}

QString VolumeReadout(const BarSeries& bars, int bar)
{
    return LongDateText(bars, bar) + QStringLiteral("の週  週出来高 ")
        + VolumeText(bars.volume[SlotOf(bar)]) + QStringLiteral("万株");
}

QString TrendReadout(const BarSeries& bars, int bar, float trend)
{
    return LongDateText(bars, bar) + QStringLiteral("   大勢曲線 ") + IndexText(trend);
}

} // namespace soramina
