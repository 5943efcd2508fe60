/*
 * Chooses and reads the oracle message for the advice box of the market indexes. SelectAdvice
 * takes the odd or even advice file from the parity of the index's whole part. It takes a kZones
 * row from the index value and a column from SituationOf, which compares the index and its
 * smoothed copy at bar p and bar p - 1; some cells then switch on QuotientAtLeast80. ReadAdvice
 * reads the chosen file whole, up to kAdviceReadLimit, and takes four fields from the position
 * with SjisFieldReader, giving four empty lines when any step fails. ShowIndexOracleText chains
 * these steps with AdviceHeader into the box text.
 */
#include "engine/advice.h"

#include "data/file_message.h"
#include "platform/file_contract.h"
#include "platform/file_lookup.h"
#include "platform/file_read.h"
#include "platform/numtext.h"
#include "platform/sjis_fields.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace soramina {

namespace {

// The four lines from the field at position (1 the first); nothing when the file ends before.
std::optional<QStringList> PickedLines(const QByteArray& bytes, int position)
{
    // Skips position - 1 fields, so position 1 starts at the first field and position 0 skips
    // none, reading like 1.
    SjisFieldReader reader(bytes);
    for (int skipped = 1; skipped < position; ++skipped)
        if (!reader.skip())
            return std::nullopt;
    QStringList lines;
    QString field;
    // All four fields must be present; a file that ends after three gives nothing rather than a
    // short list.
    while (lines.size() < 4) {
        if (!reader.next(field))
            return std::nullopt;
        lines.append(field);
    }
    return lines;
}

// How the index lies and moves against its smoothed copy; the columns of the selection table.
enum Situation {
    DownCross,
    UpCross,
    Equal,
    AboveNotBothRising,
    AboveBothRisingGapNotNarrowing,
    AboveBothRisingGapNarrowing,
    BelowNotBothFalling,
    BelowBothFallingGapNotWidening,
    BelowBothFallingGapWidening,
    // The count of situations, which sizes each zone's cells; the order of the enumerators is the
    // order of the cells in every kZones row.
    kSituations
};

// A cell of the selection table: positions in the odd and the even file. Cells that differ
// between a gap quotient below 80 and one of 80 or more are decided by the quotient instead of
// the gap trend.
struct Cell
{
    int odd;
    int even;
    int oddHighQuotient;
    int evenHighQuotient;

    // One position for both files, whatever the quotient.
    constexpr Cell(int both)
        : Cell(both, both)
    { }
    // The same positions whether or not the quotient is high.
    constexpr Cell(int odd, int even)
        : Cell(odd, even, odd, even)
    { }
    constexpr Cell(int odd, int even, int oddHigh, int evenHigh)
        : odd(odd)
        , even(even)
        , oddHighQuotient(oddHigh)
        , evenHighQuotient(evenHigh)
    { }

    // True only where the high-quotient positions differ, and only then is the quotient computed.
    bool byQuotient() const { return odd != oddHighQuotient || even != evenHighQuotient; }
};

struct Zone
{
    float low; // the zone holds low < X <= high; the lowest zone includes its low
    float high;
    // Indexed by Situation.
    std::array<Cell, kSituations> cells;
};

// Cells shared by both gap-trend columns of a row, where only the quotient decides the position.
constexpr Cell kQuotient5060 {173, 174, 168, 169};
constexpr Cell kQuotient2040Above {230, 231, 235, 236};
constexpr Cell kQuotient2040Below {245, 246, 240, 241};
constexpr Cell kQuotient0020Above {276, 277, 281, 282};
constexpr Cell kQuotient0020Below {291, 292, 286, 287};

// clang-format off
constexpr std::array<Zone, 8> kZones {{
    {90, 100, {Cell {4}, {29}, {0}, {34}, {14}, {9}, {34}, {19}, {24}}},
    {80, 90, {Cell {40}, {65}, {0}, {70}, {50}, {45}, {70}, {55}, {60}}},
    {70, 80, {Cell {76}, {101, 102}, {0}, {111, 112}, {86}, {81}, {106, 107}, {91}, {96}}},
    {60, 70, {Cell {117, 118}, {142, 143}, {0}, {147, 148}, {127, 128}, {122, 123}, {147, 148},
              {132, 133}, {137, 138}}},
    {50, 60, {Cell {153, 154}, {178, 179}, {0}, {183, 184}, {163, 164}, {158, 159}, {183, 184},
              kQuotient5060, kQuotient5060}},
    {40, 50, {Cell {189, 190}, {214, 215}, {0}, {219, 220}, {199, 200}, {194, 195}, {219, 220},
              {204, 205}, {209, 210}}},
    {20, 40, {Cell {225, 226}, {250, 251}, {0}, {255, 256}, kQuotient2040Above, kQuotient2040Above,
              {260, 261}, kQuotient2040Below, kQuotient2040Below}},
    {0, 20, {Cell {271, 272}, {302, 303}, {0}, {313, 314}, kQuotient0020Above, kQuotient0020Above,
             {313, 314}, kQuotient0020Below, kQuotient0020Below}},
}};
// clang-format on

// An index of exactly 19 (always the odd file) has messages of its own in the lowest zone.
constexpr float kOwnMessageIndex = 19;
// Applied only to an index of exactly 19 in the lowest zone: an up-cross takes 308, and a falling
// situation takes 297 unless the quotient is high.
constexpr int kOwnUpCrossPosition = 308;
constexpr int kOwnFallingPosition = 297;

// A cross needs strict inequalities at both bars, so x == y is Equal whatever came before. For
// example, x1 = 50 > y1 = 48 with x = 47 < y = 49 is a DownCross.
Situation SituationOf(const OracleValues& v)
{
    if (v.x1 > v.y1 && v.x < v.y)
        return DownCross;
    if (v.x1 < v.y1 && v.x > v.y)
        return UpCross;
    if (v.x == v.y)
        return Equal;
    const double gap = std::fabs(double(v.x) - v.y);
    const double previousGap = std::fabs(double(v.x1) - v.y1);
    if (v.x > v.y) {
        if (!(v.x > v.x1 && v.y > v.y1))
            return AboveNotBothRising;
        // With x = 60, y = 55, x1 = 58 and y1 = 52, the gap shrinks from 6 to 5, giving
        // AboveBothRisingGapNarrowing.
        return previousGap > gap ? AboveBothRisingGapNarrowing : AboveBothRisingGapNotNarrowing;
    }
    if (!(v.x < v.x1 && v.y < v.y1))
        return BelowNotBothFalling;
    // An equal gap counts as not widening below, just as it counts as not narrowing above.
    return previousGap < gap ? BelowBothFallingGapWidening : BelowBothFallingGapNotWidening;
}

// q = (Y - X) / (Y1 - X1) rounded half to even to a 16-bit integer, compared with 80. A
// previous gap of 0 (the index has just left its smoothed copy) or a quotient beyond 16 bits
// reads as 80 or more.
bool QuotientAtLeast80(const OracleValues& v)
{
    // Signed, unlike SituationOf's gaps, so after a cross the quotient is negative and stays below
    // 80.
    const double previousGap = double(v.y1) - v.x1;
    if (previousGap == 0)
        return true;
    // For example, y - x = 9 over a previous gap of 0.1 gives 90; 80.5 rounds half to even to 80
    // and still counts as high.
    const double q = std::nearbyint((double(v.y) - v.x) / previousGap);
    // An infinite q, from a tiny previous gap, fails this range test and counts as high.
    if (!(q >= std::numeric_limits<std::int16_t>::min()
            && q <= std::numeric_limits<std::int16_t>::max()))
        return true;
    return q >= 80;
}

// Zones are tried from the top with the lower bound excluded, so 90 falls in 80..90 and 0 matches
// only through the extra test for the lowest zone. A value above 100, below 0, or not a number
// finds no zone.
const Zone* ZoneOf(float x)
{
    for (const Zone& zone : kZones)
        if (x > zone.low && x <= zone.high)
            return &zone;
    if (x == kZones.back().low)
        return &kZones.back();
    return nullptr;
}

bool OddWholePart(float x)
{
    // Takes the parity of the floor, so 57.9 is odd and -1.5 (floor -2) is even; fmod keeps the
    // sign, but -1 from -3 is still not 0.
    return std::fmod(std::floor(double(x)), 2.0) != 0;
}

QString WithoutLeadingZero(const QString& digits)
{
    // Drops a single leading zero, so 05 becomes 5.
    return digits.startsWith(QLatin1Char('0')) ? digits.mid(1) : digits;
}

float SlotOrZero(const BarArray& series, int slot)
{
    // Slots outside 0..kBarSlots read 0, so for p = 0 the bar before reads 0 as well.
    return slot >= 0 && slot <= kBarSlots ? series[std::size_t(slot)] : 0;
}

constexpr QLatin1String kLineBreak("\r\n");

} // namespace

// Exact float comparisons: only 1001, 1002 and 1004 give Oracle. Any value from 1003 to 1300,
// 1003.5 included, gives NoComment, while 1000.5 and 1300.5 give StockAdvice.
AdviceKind AdviceKindForCode(float indexCode)
{
    if (indexCode == 1001 || indexCode == 1002 || indexCode == 1004)
        return AdviceKind::Oracle;
    if (indexCode >= 1003 && indexCode <= 1300)
        return AdviceKind::NoComment;
    return AdviceKind::StockAdvice;
}

OracleValues OracleValuesAt(const BarArray& smoothed, const BarArray& index, int p)
{
    return {SlotOrZero(index, p), SlotOrZero(index, p - 1), SlotOrZero(smoothed, p),
        SlotOrZero(smoothed, p - 1)};
}

AdviceChoice SelectAdvice(const OracleValues& values)
{
    const bool odd = OddWholePart(values.x);
    // The file is set even when no zone matches; position 0 then reads like position 1.
    AdviceChoice choice {QString::fromLatin1(odd ? kOddAdviceFile : kEvenAdviceFile), 0};
    const Zone* zone = ZoneOf(values.x);
    if (!zone)
        return choice;
    const Situation situation = SituationOf(values);
    const Cell& cell = zone->cells[situation];
    // Outside the cells that differ by quotient, highQuotient stays false, which the override for
    // 19 below relies on.
    const bool highQuotient = cell.byQuotient() && QuotientAtLeast80(values);
    choice.position = highQuotient ? (odd ? cell.oddHighQuotient : cell.evenHighQuotient)
                                   : (odd ? cell.odd : cell.even);
    // Applied after the table lookup, so these positions replace the cell's; a falling case with a
    // high quotient keeps the table's high-quotient position.
    if (zone == &kZones.back() && values.x == kOwnMessageIndex) {
        if (situation == UpCross)
            choice.position = kOwnUpCrossPosition;
        else if ((situation == BelowBothFallingGapNotWidening
                     || situation == BelowBothFallingGapWidening)
            && !highQuotient)
            choice.position = kOwnFallingPosition;
    }
    return choice;
}

QString AdviceHeader(float dateShort, float index)
{
    // The YYMMDD value is rounded and clamped to 32 bits. Values up to 800000 get the 2000s, so
    // 230106 becomes 20230106, and others the 1900s, so 850301 becomes 19850301.
    const double whole = std::nearbyint(double(dateShort));
    const auto d = std::int64_t(std::fmin(std::fmax(whole, -2147483648.0), 2147483647.0));
    const QString date = QString::number(d <= 800000 ? d + 20000000 : d + 19000000);
    return QStringLiteral(" 最終日付  ") + date.left(4) + QStringLiteral("年")
        + WithoutLeadingZero(date.mid(4, 2)) + QStringLiteral("月")
        + WithoutLeadingZero(date.mid(6, 2)) + QStringLiteral("日")
        + QStringLiteral("　  戦略指数：") + GeneralNumberText(float(std::floor(double(index))));
}

QStringList ReadAdviceLines(const QString& dir, const AdviceChoice& choice)
{
    return ReadAdvice(dir, choice).lines;
}

AdviceRead ReadAdvice(const QString& dir, const AdviceChoice& choice)
{
    const QString path = dir + kDirSeparator + choice.fileName;
    const FileRead file = ReadWholeFile(path, kAdviceReadLimit);
    switch (file.status) {
    case FileReadStatus::Missing:
        // A missing file gives four empty lines with no fault, so only a file that is there but
        // unreadable is reported.
        return {QStringList(4), {}};
    case FileReadStatus::Unreadable:
        return {QStringList(4),
            UnreadableFileMessage(
                QStringLiteral("戦略指示のファイルを読み込めません。"), file.reason, path)};
    case FileReadStatus::Ok:
        break;
    }
    // A file that reads but lacks the four fields is reported with the position it was asked for.
    std::optional<QStringList> lines = PickedLines(file.bytes, choice.position);
    if (!lines)
        return {QStringList(4),
            UnreadableFileMessage(QStringLiteral("戦略指示のファイルを読み込めません。"),
                QStringLiteral("%1 番目からの 4 行がありません。").arg(choice.position), path)};
    return {*lines, {}};
}

QStringList AdviceLinesFromBytes(const QByteArray& bytes, int position)
{
    // The same field selection without file access; a failure gives four empty lines and no fault
    // text.
    return PickedLines(bytes, position).value_or(QStringList(4));
}

QString OracleText(const QString& header, const QStringList& lines)
{
    // The two breaks after the header make the empty line; the last line has no break after it.
    return header + kLineBreak + kLineBreak + lines.join(kLineBreak);
}

QString ShowIndexOracleText(const BarArray& smoothed, const BarArray& index, int p,
    const BarSeries& bars, const QString& dir)
{
    const OracleValues values = OracleValuesAt(smoothed, index, p);
    const AdviceChoice choice = SelectAdvice(values);
    // A p outside the slots dates the header 0, just as OracleValuesAt reads 0 there.
    const float date = p >= 0 && p <= kBarSlots ? bars.dateShort[std::size_t(p)] : 0;
    return OracleText(AdviceHeader(date, values.x), ReadAdviceLines(dir, choice));
}

QString NoCommentText()
{
    // Ends with two line breaks, unlike OracleText, so the text finishes with an empty line.
    return QStringLiteral("この銘柄に対するコメントはありません。") + kLineBreak
        + QStringLiteral("（この株価分析ソフトは対応しておりません。）") + kLineBreak + kLineBreak;
}

} // namespace soramina
