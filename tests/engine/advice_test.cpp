/*
 * Tests for the advice shown beside the index. SelectAdvice turns the index and its smoothed copy,
 * at a bar and the bar before, into a message file and position. ReadAdviceLines reads four fields
 * of that file from that position on, and AdviceHeader and OracleText put a date-and-index line
 * above them. ShowIndexOracleText joins these steps for one slot, and AdviceKindForCode decides
 * which kind of text a code gets.
 */
#include "engine/advice.h"

#include "platform/sjis_fields.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace soramina {
namespace {

// One table row holds the four values and the file and position that SelectAdvice must return.
struct SelectionCase
{
    const char* name;
    OracleValues values;
    const char* file;
    int position;
};

class Selection : public testing::TestWithParam<SelectionCase>
{
};

// The file follows the parity of the index's whole part: 95.5 and 75.2 pick OTG_KISU.TXT, while
// 96.5 and 76.5 pick OTG_GUSU.TXT. Position 0 comes back for an index below 0 or above 100, for
// equal values without a cross, and for all zeros.
TEST_P(Selection, FileAndPosition)
{
    const AdviceChoice choice = SelectAdvice(GetParam().values);
    EXPECT_EQ(choice.fileName, QString::fromLatin1(GetParam().file));
    EXPECT_EQ(choice.position, GetParam().position);
}

// Values are {X, X1, Y, Y1}: index and smoothed copy at p and at p - 1.
INSTANTIATE_TEST_SUITE_P(Table, Selection,
    testing::Values(
        SelectionCase {"RisingGapWideningOddTop", {95.5f, 94, 90, 89.5f}, "OTG_KISU.TXT", 14},
        SelectionCase {"RisingGapWideningEvenTop", {96.5f, 95, 90, 89.5f}, "OTG_GUSU.TXT", 14},
        SelectionCase {"RisingGapNarrowingTop", {95.5f, 94, 92, 89.5f}, "OTG_KISU.TXT", 9},
        SelectionCase {"DownCrossAt75", {75.2f, 81, 80, 79}, "OTG_KISU.TXT", 76},
        SelectionCase {"UpCrossAt76", {76.5f, 70, 75, 72}, "OTG_GUSU.TXT", 102},
        SelectionCase {"EqualWithoutCross", {64, 63, 64, 63.5f}, "OTG_GUSU.TXT", 0},
        SelectionCase {"FailedEngine", {0, 0, 0, 0}, "OTG_GUSU.TXT", 0},
        SelectionCase {"UpCrossAt19", {19, 18, 18.8f, 18.5f}, "OTG_KISU.TXT", 308},
        SelectionCase {"UpCrossAt17", {17, 16, 16.8f, 16.5f}, "OTG_KISU.TXT", 302},
        SelectionCase {"Exactly100IsTheTopZone", {100, 98, 97, 96}, "OTG_GUSU.TXT", 14},
        SelectionCase {"Exactly90IsTheSecondZone", {90, 88, 87, 86}, "OTG_GUSU.TXT", 50},
        SelectionCase {"Exactly20IsTheLowestZone", {20, 21, 21, 23}, "OTG_GUSU.TXT", 292},
        SelectionCase {"Exactly0", {0, 1, 0.5f, 2}, "OTG_GUSU.TXT", 292},
        SelectionCase {"BelowZero", {-0.5f, 1, 0.5f, 2}, "OTG_KISU.TXT", 0},
        SelectionCase {"AboveHundred", {100.5f, 98, 97, 96}, "OTG_GUSU.TXT", 0},
        SelectionCase {"AboveNotBothRising70s", {75.5f, 76, 74, 73}, "OTG_KISU.TXT", 111},
        SelectionCase {"BelowNotBothFalling70s", {74.5f, 73, 76, 75}, "OTG_GUSU.TXT", 107},
        SelectionCase {"BelowNotBothFallingTop", {95.5f, 94, 97, 96}, "OTG_KISU.TXT", 34},
        SelectionCase {"FallingSteadily50s", {55.5f, 56.5f, 56.5f, 59}, "OTG_KISU.TXT", 173},
        SelectionCase {
            "FallingAwayFromTheSmoothed50s", {55.5f, 56.5f, 56.5f, 56.51f}, "OTG_KISU.TXT", 168},
        SelectionCase {"FallingFromAZeroGap50s", {56.5f, 57, 56.8f, 57}, "OTG_GUSU.TXT", 169},
        SelectionCase {"RisingSteadily30s", {35.5f, 34.5f, 33.5f, 31}, "OTG_KISU.TXT", 230},
        SelectionCase {
            "RisingAwayFromTheSmoothed30s", {36.5f, 35.5f, 35.5f, 35.49f}, "OTG_GUSU.TXT", 236},
        SelectionCase {"FallingSteadily30s", {25.5f, 26.5f, 26.5f, 29}, "OTG_KISU.TXT", 245},
        SelectionCase {
            "FallingAwayFromTheSmoothed30s", {25.5f, 26.5f, 26.5f, 26.51f}, "OTG_KISU.TXT", 240},
        SelectionCase {"FallingSteadilyAt19", {19, 20, 20, 23}, "OTG_KISU.TXT", 297},
        SelectionCase {"FallingSteadilyAt17", {17, 18, 18, 21}, "OTG_KISU.TXT", 291},
        SelectionCase {"FallingAwayAt19", {19, 20, 20, 20.01f}, "OTG_KISU.TXT", 286},
        SelectionCase {
            "RisingAwayFromTheBottom", {12.5f, 11.5f, 11.5f, 11.49f}, "OTG_GUSU.TXT", 282},
        SelectionCase {
            "RisingSteadilyFromTheBottom", {12.5f, 11.5f, 11.5f, 9}, "OTG_GUSU.TXT", 277}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

struct HeaderCase
{
    float dateShort;
    float index;
    const char* header;
};

class Header : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(Header, DateAndWholeIndex)
{
    // The year follows a cut at 800101: 800101 gives 1980 but 791231 gives 2079. The index is cut
    // to its whole part, so 57.9 shows 57 and 0.4 shows 0.
    EXPECT_EQ(
        AdviceHeader(GetParam().dateShort, GetParam().index), QString::fromUtf8(GetParam().header));
}

INSTANTIATE_TEST_SUITE_P(Dates, Header,
    testing::Values(HeaderCase {230106, 57.9f, " 最終日付  2023年1月6日　  戦略指数： 57"},
        HeaderCase {991231, 100, " 最終日付  1999年12月31日　  戦略指数： 100"},
        HeaderCase {800101, 0.4f, " 最終日付  1980年1月1日　  戦略指数： 0"},
        HeaderCase {791231, 19, " 最終日付  2079年12月31日　  戦略指数： 19"}));

class AdviceFiles : public testing::Test
{
protected:
    // Writes the bytes under the given name in the temporary folder; a failed open ends the test.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(AdviceFiles, PositionZeroReadsLikeOneAndFieldsKeepTheirTrailingBlanks)
{
    // The file is written in lower case and asked for in capitals, so the lookup ignores case. The
    // quoted field keeps its comma and trailing blanks stay. Positions 0 and 1 both start at the
    // first field, and position 2 ends at the fifth.
    write(QStringLiteral("otg_gusu.txt"),
        EncodeCp932(QStringLiteral("一行目  \n\"二,行目\"\n三\n四\n五\n")));
    const QStringList expected {QStringLiteral("一行目  "), QStringLiteral("二,行目"),
        QStringLiteral("三"), QStringLiteral("四")};
    EXPECT_EQ(ReadAdviceLines(dir.path(), {QStringLiteral("OTG_GUSU.TXT"), 0}), expected);
    EXPECT_EQ(ReadAdviceLines(dir.path(), {QStringLiteral("OTG_GUSU.TXT"), 1}), expected);
    EXPECT_EQ(ReadAdviceLines(dir.path(), {QStringLiteral("OTG_GUSU.TXT"), 2}).last(),
        QStringLiteral("五"));
}

TEST_F(AdviceFiles, AMissingFileOrTooFewFieldsGiveFourEmptyLines)
{
    write(QStringLiteral("OTG_KISU.TXT"), EncodeCp932(QStringLiteral("一\n二\n三\n四\n")));
    // Position 2 needs fields 2 to 5 but the file holds four, and no OTG_GUSU.TXT exists; both
    // cases give four empty strings.
    EXPECT_EQ(ReadAdviceLines(dir.path(), {QStringLiteral("OTG_KISU.TXT"), 2}), QStringList(4));
    EXPECT_EQ(ReadAdviceLines(dir.path(), {QStringLiteral("OTG_GUSU.TXT"), 1}), QStringList(4));
    // OracleText puts the header, then a blank line, then the four lines joined by CRLF with none
    // after the last, so four empty lines leave the header followed by five CRLF pairs.
    const QString text = OracleText(QStringLiteral(" 最終日付"), QStringList(4));
    EXPECT_EQ(text, QStringLiteral(" 最終日付\r\n\r\n\r\n\r\n\r\n"));
}

TEST_F(AdviceFiles, WhatIsNotAFileGivesFourEmptyLinesAtOnce)
{
    // Each kind is read in a child process with a five-second limit, so a read that blocks or
    // kills the process fails the test instead of stopping the run.
    for (const NotAFile kind : kNotAFileKinds) {
        SCOPED_TRACE(NameOf(kind));
        QTemporaryDir place;
        ASSERT_TRUE(PlaceNotAFile(place.path() + QStringLiteral("/OTG_KISU.TXT"), kind));
        ChildLimits quick;
        quick.timeoutSeconds = 5;
        const ChildResult child = RunInChild(
            [&] {
                const QStringList lines
                    = ReadAdviceLines(place.path(), {QStringLiteral("OTG_KISU.TXT"), 1});
                return lines == QStringList(4) ? std::string("empty") : std::string("lines");
            },
            quick);
        ASSERT_TRUE(child.finished) << "signal " << child.signal;
        EXPECT_EQ(child.output, "empty");
    }
}

TEST_F(AdviceFiles, ShowIndexOracleTextComposesHeaderAndLines)
{
    write(QStringLiteral("OTG_GUSU.TXT"), EncodeCp932(QStringLiteral("一\n二\n三\n四\n")));
    BarSeries bars;
    // Index and smoothed copy are both 64 at slot 200, with zeros at slot 199. The whole part 64
    // is even, so the written OTG_GUSU.TXT supplies its first four fields and the header shows 64.
    bars.dateShort[200] = 230106;
    BarArray index {};
    BarArray smoothed {};
    index[200] = smoothed[200] = 64;
    EXPECT_EQ(ShowIndexOracleText(smoothed, index, 200, bars, dir.path()),
        QStringLiteral(" 最終日付  2023年1月6日　  戦略指数： 64\r\n\r\n一\r\n二\r\n三\r\n四"));
}

TEST(Advice, CodesAndTheNoCommentText)
{
    // In these cases 1001, 1002 and 1004 get the index advice, 1003 and 1300 the no-comment text,
    // and 1301 and 7203 stock advice.
    EXPECT_EQ(AdviceKindForCode(1001), AdviceKind::Oracle);
    EXPECT_EQ(AdviceKindForCode(1002), AdviceKind::Oracle);
    EXPECT_EQ(AdviceKindForCode(1004), AdviceKind::Oracle);
    EXPECT_EQ(AdviceKindForCode(1003), AdviceKind::NoComment);
    EXPECT_EQ(AdviceKindForCode(1300), AdviceKind::NoComment);
    EXPECT_EQ(AdviceKindForCode(1301), AdviceKind::StockAdvice);
    EXPECT_EQ(AdviceKindForCode(7203), AdviceKind::StockAdvice);
    EXPECT_EQ(NoCommentText(),
        QStringLiteral("この銘柄に対するコメントはありません。\r\n"
                       "（この株価分析ソフトは対応しておりません。）\r\n\r\n"));
}

TEST(Advice, ValuesOfTheFirstBarReadSlotZero)
{
    BarArray index {};
    BarArray smoothed {};
    index[1] = 100;
    smoothed[1] = 99;
    // At bar 1 the previous values come from slot 0, which the zeroed arrays leave at 0.
    const OracleValues values = OracleValuesAt(smoothed, index, 1);
    EXPECT_EQ(values.x, 100);
    EXPECT_EQ(values.y, 99);
    EXPECT_EQ(values.x1, 0);
    EXPECT_EQ(values.y1, 0);
}

// Every situation of every zone, for an odd and an even whole part (and the index of exactly 19):
// each message the table can select must read four lines from the demo installation's files.
std::vector<OracleValues> EverySituationAt(float x)
{
    return {
        {x, x + 2, x + 1, x + 1}, // downward cross
        {x, x - 2, x - 1, x - 1}, // upward cross
        {x, x, x, x}, // equal
        {x, x + 1, x - 1, x - 2}, // above, not both rising
        {x, x - 1, x - 2, x - 2.5f}, // above, both rising, gap widening
        {x, x - 0.5f, x - 1, x - 3}, // above, both rising, gap narrowing
        {x, x - 1, x - 1.0f, x - 1.01f}, // above, both rising, previous gap tiny
        {x, x - 1, x + 1, x + 2}, // below, not both falling
        {x, x + 0.5f, x + 1, x + 3}, // below, both falling, gap narrowing
        {x, x + 1, x + 2, x + 2.5f}, // below, both falling, gap widening
        {x, x + 1, x + 1.0f, x + 1.01f}, // below, both falling, previous gap tiny
    };
}

TEST(Advice, EverySelectableMessageOfTheDemoFilesHasFourLines)
{
    // The demo files are stored as UTF-8 and copied into a temporary folder in CP932, as the other
    // tests write them, and every character must encode.
    const QDir source(QStringLiteral(SORAMINA_SOURCE_DIR "/demo/advice"));
    QTemporaryDir dir;
    for (const char* name : {kOddAdviceFile, kEvenAdviceFile}) {
        QFile in(source.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << name;
        bool encodable = false;
        const QByteArray bytes = EncodeCp932(QString::fromUtf8(in.readAll()), &encodable);
        EXPECT_TRUE(encodable) << name;
        QFile out(dir.path() + QLatin1Char('/') + QString::fromLatin1(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    std::set<std::pair<QString, int>> selected;
    // Each zone is tried with an odd and an even whole part (95.5 and 96.5, and so on) and at 19.
    // The set keeps each file and position pair once.
    for (const float zone : {95.5f, 85.5f, 75.5f, 65.5f, 55.5f, 45.5f, 35.5f, 15.5f})
        for (const float x : {zone, zone + 1, 19.0f})
            for (const OracleValues& values : EverySituationAt(x)) {
                const AdviceChoice choice = SelectAdvice(values);
                selected.insert({choice.fileName, choice.position});
            }
    // odd counts the pairs naming kOddAdviceFile, and the rest of the set belongs to the even
    // file.
    int odd = 0;
    for (const auto& [file, position] : selected) {
        odd += file == QLatin1String(kOddAdviceFile) ? 1 : 0;
        // Position 0 is in the set too and reads like position 1, so it must also give four
        // non-blank lines.
        const QStringList lines = ReadAdviceLines(dir.path(), {file, position});
        for (const QString& line : lines)
            EXPECT_FALSE(line.trimmed().isEmpty())
                << file.toStdString() << " position " << position;
        // Every message speaks of the index in its first lines; the neutral fields between the
        // messages never do, so a shifted position shows here.
        const QString subject = QStringLiteral("売買指数");
        EXPECT_TRUE(lines.value(0).contains(subject) || lines.value(1).contains(subject))
            << file.toStdString() << " position " << position;
    }
    // Position 0 and the messages of the table: 60 of the odd file (the two of the index 19
    // included) and 58 of the even file.
    EXPECT_EQ(odd, 61);
    EXPECT_EQ(int(selected.size()) - odd, 59);
}

} // namespace
} // namespace soramina
