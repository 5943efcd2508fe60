#include "data/market_data.h"

#include "data/file_message.h"
#include "platform/file_read.h"
#include "platform/sjis_fields.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace soramina {
namespace {

// YY 70..99 are 1970..1999, YY 00..69 are 2000..2069.
constexpr float kLastCenturyFrom = 700000;
constexpr double kLastCentury = 19000000;
constexpr double kThisCentury = 20000000;
// A date text longer than this is cut in the message.
constexpr qsizetype kShownTokenLength = 20;

bool IsSeparator(char c)
{
    return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The numbers of a date file: separated by commas, blanks or line breaks, a run of them
// counting as one separator. When the bytes are only the start of the file (`cut`), a number
// that reaches their end may go on in the file and is not taken.
QList<QByteArray> DateTokens(const QByteArray& bytes, qsizetype wanted, bool cut)
{
    QList<QByteArray> tokens;
    qsizetype pos = 0;
    while (pos < bytes.size() && tokens.size() < wanted) {
        while (pos < bytes.size() && IsSeparator(bytes[pos]))
            ++pos;
        const qsizetype start = pos;
        while (pos < bytes.size() && !IsSeparator(bytes[pos]))
            ++pos;
        if (pos > start && !(cut && pos == bytes.size()))
            tokens.append(bytes.mid(start, pos - start));
    }
    return tokens;
}

std::optional<std::int32_t> LongDate(float dateShort)
{
    const double century = dateShort > kLastCenturyFrom ? kLastCentury : kThisCentury;
    const double value = std::nearbyint(double(dateShort) + century);
    if (!(value >= std::numeric_limits<std::int32_t>::min()
            && value <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

QString DateFilePath(const QString& currentDataDir, DataPeriod period)
{
    return currentDataDir + DateFileName(period);
}

LoadResult LoadBarDates(const QString& currentDataDir, MarketData& data)
{
    const QString path = DateFilePath(currentDataDir, data.dataPeriod);
    const FileRead file = ReadFileHead(path, kDateFileReadLimit + 1);
    if (file.status != FileReadStatus::Ok)
        return {false,
            FailedReadMessage(file, QStringLiteral("日付ファイルが見つかりません。"),
                QStringLiteral("日付ファイルを読み込めません。"), path)};
    return BarDatesFromBytes(file.bytes, path, data);
}

LoadResult BarDatesFromBytes(const QByteArray& bytes, const QString& path, MarketData& data)
{
    // The byte past the bound only tells whether the file goes on.
    const bool cut = bytes.size() > kDateFileReadLimit;
    const QList<QByteArray> tokens = DateTokens(bytes.left(kDateFileReadLimit + 1), kBarSlots, cut);
    if (tokens.size() < kBarSlots && cut) {
        return {false,
            FileMessage(QStringLiteral("日付ファイルが長すぎます（先頭の %1 バイトに %2 件の日付が"
                                       "ありません）。")
                            .arg(kDateFileReadLimit)
                            .arg(kBarSlots),
                path)};
    }
    if (tokens.size() < kBarSlots) {
        return {false,
            FileMessage(
                QStringLiteral("日付ファイルの日付が足りません（%1 件必要ですが %2 件です）。")
                    .arg(kBarSlots)
                    .arg(tokens.size()),
                path)};
    }
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        const QByteArray& token = tokens[slot - 1];
        bool isNumber = false;
        const double value = QLocale::c().toDouble(QString::fromLatin1(token), &isNumber);
        const float dateShort = static_cast<float>(value);
        const std::optional<std::int32_t> dateLong
            = isNumber && std::isfinite(dateShort) ? LongDate(dateShort) : std::nullopt;
        if (!dateLong) {
            return {false,
                FileMessage(
                    QStringLiteral("日付ファイルの %1 番目のデータ「%2」は日付として読めません。")
                        .arg(slot)
                        .arg(DecodeCp932(token.left(kShownTokenLength))),
                    path)};
        }
        data.bars.dateShort[slot] = dateShort;
        data.bars.dateLong[slot] = *dateLong;
    }
    return {true, {}};
}

} // namespace soramina
