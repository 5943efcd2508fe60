// The advice of past weeks: advice --week, components --weekly --week and history, on the demo
// and on installations with gaps, splits and short series.
#include "cli/cli_run.h"
#include "data/price_record.h"

#include "support/host_fixture.h"
#include "support/wave_bars.h"

#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace soramina {
namespace {

// Captures one in-process run; status stays -1 only if RunCli never assigns it.
struct Result
{
    int status = -1;
    QString out;
    QString err;
};

// Prepends the global --install-dir option, so each command reads the given installation. Both
// streams write into the Result's strings and are flushed before returning, so no buffered text is
// lost when the streams go out of scope.
Result RunIn(const QString& installDir, const QStringList& arguments)
{
    Result result;
    QTextStream outStream(&result.out);
    QTextStream errStream(&result.err);
    result.status = RunCli(QStringList {QStringLiteral("--install-dir"), installDir} + arguments,
        outStream, errStream);
    outStream.flush();
    errStream.flush();
    return result;
}

// Drops only the one empty element that a trailing newline leaves: "a\nb\n" gives two lines,
// "a\nb" also gives two, and an empty text gives none.
QStringList Lines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// An installation of `bars` wave bars of index `code` whose price records `change` shapes.
std::unique_ptr<HostFixture> Installation(
    int bars, const std::function<void(std::vector<PriceRecord>&)>& change = {}, int code = 1004)
{
    auto host = std::make_unique<HostFixture>();
    host->writeDriver();
    host->writeHostType("4\r\n");
    host->writeDates(HostFixture::WeeklyDates());
    std::vector<PriceRecord> records = WaveBars(bars);
    // The edit runs after WaveBars and before writePrices, so it shapes the records that are
    // written; an empty std::function leaves them as generated.
    if (change)
        change(records);
    host->writePrices(code, records);
    return host;
}

// firstBar and lastBar are the bar numbers the tests expect history to list and advice --week to
// accept; a null host means the demo installation under the build directory.
struct DataSet
{
    const char* name;
    std::unique_ptr<HostFixture> host; // none: the demo installation
    int firstBar;
    int lastBar;

    QString dir() const
    {
        return host ? host->programDir() : QStringLiteral(SORAMINA_BUILD_DIR "/demo");
    }
};

std::vector<DataSet> DataSets()
{
    std::vector<DataSet> sets;
    sets.push_back({"demo", nullptr, 1, 300});
    // Records 0 to 4 are emptied, so the expected first bar is 6 (record index 5). Records 99 and
    // 100 are emptied inside the series, yet the range stays 6 to 260, so those weeks still need a
    // row of their own.
    sets.push_back({"gaps: empty weeks at the start and inside, a week without a close",
        Installation(260,
            [](std::vector<PriceRecord>& records) {
                for (int i = 0; i < 5; ++i)
                    records[std::size_t(i)] = {};
                records[99] = {};
                records[100] = {};
                records[180].close = 0;
                records[181].volume = 0;
            }),
        6, 260});
    // The split percentages differ in sign, but the expected range is still the full 1 to 280.
    sets.push_back({"splits, one of them reversed",
        Installation(280,
            [](std::vector<PriceRecord>& records) {
                records[79].splitPercent = 100;
                records[199].splitPercent = -50;
                records[249].splitPercent = 25;
            }),
        1, 280});
    sets.push_back({"a short series", Installation(40), 1, 40});
    // With three weeks, bar 2 still lies inside the range, so the skip in the next test never
    // applies to any of these sets.
    sets.push_back({"a series of three weeks", Installation(3), 1, 3});
    return sets;
}

// " 最終日付  2023年11月24日" of the row date 2023-11-24.
QString HeaderDate(const QString& isoDate)
{
    // toInt drops leading zeros: "2023-01-05" gives " 最終日付  2023年1月5日". A missing part reads as an
    // empty string, and toInt turns it into 0.
    const QStringList parts = isoDate.split(QLatin1Char('-'));
    return QStringLiteral(" 最終日付  %1年%2月%3日")
        .arg(parts.value(0))
        .arg(parts.value(1).toInt())
        .arg(parts.value(2).toInt());
}

TEST(CliHistory, EveryRowIsWhatAdviceSaysForThatWeek)
{
    for (const DataSet& set : DataSets()) {
        SCOPED_TRACE(set.name);
        const Result history = RunIn(set.dir(), {QStringLiteral("history")});
        ASSERT_EQ(history.status, 0) << history.err.toStdString();
        EXPECT_TRUE(history.err.isEmpty());
        const QStringList rows = Lines(history.out);
        // One header row plus one row per bar in the range: the demo gives 300 - 1 + 2 = 301.
        ASSERT_EQ(rows.size(), set.lastBar - set.firstBar + 2);
        EXPECT_EQ(rows[0], QStringLiteral("slot,date,x,y,file,position"));
        // Static, so it is built once for all sets. The file field admits only the two names, and
        // x and y admit any text without a comma.
        static const QRegularExpression rowShape(
            QStringLiteral("^(\\d+),(\\d{4}-\\d\\d-\\d\\d),([^,]+),([^,]+),(OTG_KISU\\.TXT|OTG_"
                           "GUSU\\.TXT),(\\d+)$"));
        QStringList positions;
        for (int p = set.firstBar; p <= set.lastBar; ++p) {
            SCOPED_TRACE(p);
            // Bar firstBar is row 1: for the gaps set, bar 6 is rows[1].
            const QString& row = rows[p - set.firstBar + 1];
            const QRegularExpressionMatch fields = rowShape.match(row);
            ASSERT_TRUE(fields.hasMatch()) << row.toStdString();
            EXPECT_EQ(fields.captured(1).toInt(), p);
            positions << fields.captured(6);

            const Result advice = RunIn(set.dir(),
                {QStringLiteral("advice"), QStringLiteral("--week"), QString::number(p)});
            ASSERT_EQ(advice.status, 0) << advice.err.toStdString();
            const QStringList lines = Lines(advice.out);
            ASSERT_EQ(lines.size(), 11);
            // The same texts: the shortest exact form of the same floats.
            EXPECT_EQ(lines[0], QStringLiteral("x=") + fields.captured(3));
            EXPECT_EQ(lines[2], QStringLiteral("y=") + fields.captured(4));
            EXPECT_EQ(lines[4], QStringLiteral("file=") + fields.captured(5));
            EXPECT_EQ(lines[5], QStringLiteral("position=") + fields.captured(6));
            // The header line must start with the row's date followed by a full-width space, which
            // ties the row's date to that week's advice.
            EXPECT_TRUE(lines[6].startsWith(HeaderDate(fields.captured(2)) + QStringLiteral("　")))
                << lines[6].toStdString();
        }
        // The weeks are told apart: not one advice repeated.
        positions.removeDuplicates();
        // Only series spanning more than 30 bars must show more than three distinct positions; the
        // 40-bar set is checked, the three-week set is not.
        if (set.lastBar - set.firstBar > 30) {
            EXPECT_GT(positions.size(), 3);
        }
    }
}

TEST(CliHistory, AWeekBeforeTheLastIsLastWeekAndTheLastIsThisWeek)
{
    for (const DataSet& set : DataSets()) {
        SCOPED_TRACE(set.name);
        const QString lastBar = QString::number(set.lastBar);
        const QString barBefore = QString::number(set.lastBar - 1);
        // Each pair holds a reference command and the explicit form that must print the same. The
        // components pair uses the "--week=N" spelling with --weekly after it, so both spellings
        // and both argument orders are covered.
        const QStringList pairs[][2] = {
            {{"advice", "--last-week"}, {"advice", "--week", barBefore}},
            {{"advice"}, {"advice", "--week", lastBar}},
            {{"components", "--weekly", "--last-week"},
                {"components", "--week=" + barBefore, "--weekly"}},
            {{"components", "--weekly"}, {"components", "--weekly", "--week", lastBar}},
        };
        for (const auto& [before, week] : pairs) {
            // Skips a pair only when the series has no bar before its last.
            if (set.lastBar - 1 < set.firstBar && week.contains(barBefore))
                continue;
            SCOPED_TRACE(week.join(QLatin1Char(' ')).toStdString());
            const Result expected = RunIn(set.dir(), before);
            ASSERT_EQ(expected.status, 0) << expected.err.toStdString();
            const Result result = RunIn(set.dir(), week);
            EXPECT_EQ(result.status, 0);
            // Compared as UTF-8 bytes, so a mismatch prints readably.
            EXPECT_EQ(result.out.toUtf8(), expected.out.toUtf8());
            EXPECT_EQ(result.err, expected.err);
        }
    }
}

TEST(CliHistory, ComponentsOfAWeekEndAtItsBar)
{
    const auto host = Installation(200);
    const Result result = RunIn(host->programDir(),
        {QStringLiteral("components"), QStringLiteral("--weekly"), QStringLiteral("--week"),
            QStringLiteral("120")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QStringList lines = Lines(result.out);
    // 301 lines for 200 bars, so the line count does not follow the bar count; line n is slot n.
    // Slot 120 has values, and slot 121 is all zeros, so the components stop at the chosen week.
    ASSERT_EQ(lines.size(), 301);
    EXPECT_NE(lines[120], QStringLiteral("120,0,0,0,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(lines[121], QStringLiteral("121,0,0,0,0,0,0,0,0,0,0,0"));
}

// Weeks added later leave the history of earlier weeks as it was (no split in them changes
// the prices it was computed from): no week reads a bar after its own.
TEST(CliHistory, NewWeeksLeaveEarlierRowsAlone)
{
    // Relies on WaveBars(260) starting with the same 200 records as WaveBars(200). The 201 lines
    // of the shorter history (header plus bars 1 to 200) must equal the first 201 lines of the
    // longer one.
    const auto shorter = Installation(200);
    const auto longer = Installation(260);
    const QStringList before = Lines(RunIn(shorter->programDir(), {QStringLiteral("history")}).out);
    const QStringList after = Lines(RunIn(longer->programDir(), {QStringLiteral("history")}).out);
    ASSERT_EQ(before.size(), 201);
    ASSERT_EQ(after.size(), 261);
    EXPECT_EQ(after.mid(0, 201), before);
}

TEST(CliHistory, ACodeWithoutCommentLeavesFileAndPositionEmpty)
{
    // Prices are written under code 1003, which the global --index-code option selects before the
    // command.
    const auto host = Installation(50, {}, 1003);
    const Result history = RunIn(
        host->programDir(), {QStringLiteral("--index-code=1003"), QStringLiteral("history")});
    ASSERT_EQ(history.status, 0) << history.err.toStdString();
    const QStringList rows = Lines(history.out);
    ASSERT_EQ(rows.size(), 51);
    for (int p = 1; p <= 50; ++p) {
        const QStringList advice = Lines(RunIn(host->programDir(),
            {QStringLiteral("--index-code=1003"), QStringLiteral("advice"),
                QStringLiteral("--week"), QString::number(p)})
                                             .out);
        ASSERT_GE(advice.size(), 6);
        // The date is taken from the row itself, so it is not checked here. x and y come from the
        // advice lines with their "x=" and "y=" prefix cut off, and file and position must both be
        // empty.
        EXPECT_EQ(rows[p],
            QStringLiteral("%1,%2,%3,%4,,")
                .arg(p)
                .arg(rows[p].section(QLatin1Char(','), 1, 1))
                .arg(advice[0].mid(2))
                .arg(advice[2].mid(2)));
        EXPECT_EQ(advice[4], QStringLiteral("file="));
        EXPECT_EQ(advice[5], QStringLiteral("position="));
    }

    // Code 7203 is refused outright: status 1, nothing on standard output, and this one line.
    const auto stock = Installation(50, {}, 7203);
    const Result refused = RunIn(
        stock->programDir(), {QStringLiteral("--index-code=7203"), QStringLiteral("history")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_EQ(refused.err,
        QStringLiteral(
            "history: 指数コード 7203 には銘柄ごとの戦略指示が要りますが、このシステムにはありません。\n"));
}

TEST(CliHistory, ABarOutsideTheLoadedWeeksIsRefused)
{
    // Moving the element out of the temporary vector keeps its HostFixture alive after the vector
    // is destroyed; index 1 is the gaps set, as the firstBar check confirms.
    const DataSet gaps = std::move(DataSets()[1]);
    ASSERT_EQ(gaps.firstBar, 6);
    // The range in each message is the loaded weeks, 6 to 260, not 1. Signs, spaces, decimals,
    // values too large for an int and non-digits all get the same refusal, with the value quoted
    // exactly as given.
    const struct
    {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"advice", "--week", "5"}, "advice: --week の値 「5」 は 6 から 260 までの足の番号ではありません。"},
        {{"advice", "--week", "261"}, "advice: --week の値 「261」 は 6 から 260 までの足の番号ではありません。"},
        {{"advice", "--week", "0"}, "advice: --week の値 「0」 は 6 から 260 までの足の番号ではありません。"},
        {{"advice", "--week", "-7"}, "advice: --week の値 「-7」 は 6 から 260 までの足の番号ではありません。"},
        {{"advice", "--week", "+7"}, "advice: --week の値 「+7」 は 6 から 260 までの足の番号ではありません。"},
        {{"advice", "--week", " 7"}, "advice: --week の値 「 7」 は 6 から 260 までの足の番号ではありません。"},
        {{"advice", "--week", "7.0"}, "advice: --week の値 「7.0」 は 6 から 260 までの足の番号ではありません。"},
        {{"advice", "--week", "99999999999"},
            "advice: --week の値 「99999999999」 は 6 から 260 までの足の番号ではありません。"},
        {{"advice", "--week=abc"}, "advice: --week の値 「abc」 は 6 から 260 までの足の番号ではありません。"},
        {{"advice", "--week"}, "advice: --week の値がありません（advice --help を参照）。"},
        {{"advice", "--week="}, "advice: --week の値がありません（advice --help を参照）。"},
        {{"advice", "--week", "7", "--last-week"},
            "advice: --week と --last-week は一緒に使えません。"},
        {{"advice", "--week", "7", "8"}, "advice: 「8」 という引数はありません（advice --help を参照）。"},
        {{"components", "--week", "7"}, "components: --week は --weekly と一緒に使います。"},
        {{"components", "--weekly", "--week", "300"},
            "components: --week の値 「300」 は 6 から 260 までの足の番号ではありません。"},
        {{"components", "--weekly", "--week"}, "components: --week の値がありません（components --help を参照）。"},
        {{"history", "--week", "7"}, "history: 「--week」 「7」 という引数はありません（history --help を参照）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char('|')).toStdString());
        const Result result = RunIn(gaps.dir(), c.arguments);
        // Every refusal has status 1, prints nothing on standard output, and puts exactly the
        // message and one newline on standard error.
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        EXPECT_EQ(result.err, c.message + QLatin1Char('\n'));
    }
}

TEST(CliHistory, HelpTellsTheWeeksAndTheRows)
{
    // Help is checked with an installation directory that does not exist, so the help texts must
    // be printed without reading any data.
    const QString nowhere = QStringLiteral("/nonexistent");
    const QString usage = RunIn(nowhere, {QStringLiteral("--help")}).out;
    EXPECT_TRUE(usage.contains(QStringLiteral("  history ")));
    const QString advice = RunIn(nowhere, {QStringLiteral("advice"), QStringLiteral("--help")}).out;
    EXPECT_TRUE(advice.startsWith(
        QStringLiteral("usage: soramina-cli [global options] advice [--last-week | --week BAR]")));
    const QString history
        = RunIn(nowhere, {QStringLiteral("history"), QStringLiteral("--help")}).out;
    EXPECT_TRUE(history.contains(QStringLiteral("slot,date,x,y,file,position")));
    EXPECT_TRUE(history.contains(QStringLiteral("advice --week p")));
    // Both the advice help and the history help must carry the note on splits and the note on slot
    // 31.
    for (const QString& text : {advice, history}) {
        EXPECT_TRUE(text.contains(QStringLiteral("a split found later applies to earlier")));
        EXPECT_TRUE(text.contains(QStringLiteral("from slot 31 on"))) << text.toStdString();
    }
    EXPECT_TRUE(history.contains(QStringLiteral("The rows of slots 1 to 30 are placeholders")));
}

} // namespace
} // namespace soramina
