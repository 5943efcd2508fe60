// The engine's commands: series, components, advice and readout.
#include "cli/cli_output.h"
#include "cli/cli_run.h"
#include "data/market_data.h"
#include "engine/advice.h"
#include "engine/readout_text.h"
#include "engine/strategy_index.h"
#include "engine/weekly_engine.h"
#include "platform/sjis_fields.h"
#include "platform/system_error_text.h"

#include "support/child_process.h"
#include "support/host_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// Each test runs RunCli against the installation that SetUp writes with writeInstallation(260).
// The readout test treats slot 260 as its last bar.
class CliEngineTest : public ::testing::Test
{
protected:
    void SetUp() override { host_.writeInstallation(260); }

    struct Result
    {
        int status = -1;
        QStringList lines;
        QString err;
    };

    // Prepends --install-dir so every command reads this fixture's installation. Standard output
    // and standard error are caught in strings.
    Result run(const QStringList& arguments)
    {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        Result result;
        result.status
            = RunCli(QStringList {QStringLiteral("--install-dir"), host_.programDir()} + arguments,
                outStream, errStream);
        // QTextStream buffers, so the strings are complete only after a flush.
        outStream.flush();
        errStream.flush();
        result.lines = out.split(QLatin1Char('\n'));
        // A trailing newline would leave an empty last element, which is dropped so lines counts
        // printed lines.
        if (result.lines.last().isEmpty())
            result.lines.removeLast();
        result.err = err;
        return result;
    }

    // Loads the same data the command reads, so expected values can be computed in-process with
    // the engine functions.
    MarketData loaded()
    {
        MarketData market;
        market.indexCode = 1004;
        EXPECT_TRUE(LoadMarketData(host_.dataDir(), market).ok);
        return market;
    }

    HostFixture host_;
};

QString Row(int slot, std::initializer_list<float> values)
{
    // Formats the slot and the values with ShortestText, the formatter the command's rows are
    // compared against, joined by commas.
    QString row = ShortestText(std::int32_t(slot));
    for (const float value : values)
        row += QLatin1Char(',') + ShortestText(value);
    return row;
}

TEST_F(CliEngineTest, SeriesPrintsIndexSmoothedAndTrendOfEverySlot)
{
    const MarketData market = loaded();
    StrategyIndexSeries series;
    ComputeStrategyIndex(market.bars, series.index, series.smoothed, market.bars.lastBar);
    ComputeMajorTrendCurve(market.bars, series.trend);

    const Result result = run({QStringLiteral("series")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // A header followed by one row per slot 1..300, so lines[slot] is that slot's row.
    ASSERT_EQ(result.lines.size(), 301);
    EXPECT_EQ(result.lines[0], QStringLiteral("slot,index,smoothed,trend"));
    EXPECT_EQ(result.lines[1], QStringLiteral("1,100,100,0"));
    for (const int slot : {31, 100, 260, 261})
        EXPECT_EQ(result.lines[slot],
            Row(slot, {series.index[slot], series.smoothed[slot], series.trend[slot]}));
}

TEST_F(CliEngineTest, ComponentsOfTheMainAndTheWeeklyEngine)
{
    const MarketData market = loaded();
    StrategyComponents main;
    BarArray index {};
    BarArray smoothed {};
    ComputeStrategyIndex(market.bars, index, smoothed, market.bars.lastBar, &main);
    StrategyComponents lastWeek;
    BarArray weeklyIndex {};
    BarArray weeklySmoothed {};
    // The weekly engine is run with 259 as its last bar, which is what --last-week --weekly is
    // expected to choose.
    ComputeWeeklyStrategyIndex(market.bars, weeklyIndex, weeklySmoothed, 259, &lastWeek);

    const auto row
        = [](int slot, const StrategyComponents& c, const BarArray& i, const BarArray& s) {
              return Row(slot,
                  {c.extremeDeviation[slot], c.turnoverDeviation[slot], c.averageSpread[slot],
                      c.rankCorrelation[slot], c.relativeStrength[slot], c.psychologicalLine[slot],
                      c.candleVolumeBalance[slot], c.percentRange[slot], c.averageDeviation[slot],
                      i[slot], s[slot]});
          };
    const Result mainResult = run({QStringLiteral("components")});
    ASSERT_EQ(mainResult.status, 0) << mainResult.err.toStdString();
    ASSERT_EQ(mainResult.lines.size(), 301);
    EXPECT_EQ(
        mainResult.lines[0], QStringLiteral("slot,c1,c2,c3,c4,c5,c6,c7,c8,c9,index,smoothed"));
    EXPECT_EQ(mainResult.lines[200], row(200, main, index, smoothed));

    const Result weeklyResult = run(
        {QStringLiteral("components"), QStringLiteral("--last-week"), QStringLiteral("--weekly")});
    ASSERT_EQ(weeklyResult.status, 0) << weeklyResult.err.toStdString();
    EXPECT_EQ(weeklyResult.lines[259], row(259, lastWeek, weeklyIndex, weeklySmoothed));
    // Slots past the chosen last bar print all zeros.
    EXPECT_EQ(weeklyResult.lines[260], QStringLiteral("260,0,0,0,0,0,0,0,0,0,0,0"));

    // --last-week without --weekly fails with status 1 and a one-line explanation.
    const Result wrong = run({QStringLiteral("components"), QStringLiteral("--last-week")});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(
        wrong.err, QStringLiteral("components: --last-week は --weekly と一緒に使います。\n"));
}

TEST_F(CliEngineTest, AdviceReadsTheChosenMessage)
{
    QByteArray fields;
    // 317 CP932 fields each name their own number, so the printed advice lines reveal which fields
    // were chosen.
    for (int field = 1; field <= 317; ++field)
        fields += EncodeCp932(QStringLiteral("行%1\r\n").arg(field));
    host_.writeProgramFile(QStringLiteral("otg_kisu.txt"), fields);
    // The files are written under two spellings, while the output names the upper-case one.
    host_.writeProgramFile(QStringLiteral("OTG_GUSU.TXT"), fields);

    const Result result = run({QStringLiteral("advice")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    ASSERT_EQ(result.lines.size(), 11);
    EXPECT_TRUE(result.lines[0].startsWith(QStringLiteral("x=")));
    EXPECT_TRUE(result.lines[3].startsWith(QStringLiteral("y1=")));
    EXPECT_TRUE(result.lines[4] == QStringLiteral("file=OTG_KISU.TXT")
        || result.lines[4] == QStringLiteral("file=OTG_GUSU.TXT"));
    // Skips the "position=" prefix, 9 characters, to read the chosen field number.
    const int position = result.lines[5].mid(9).toInt();
    EXPECT_TRUE(
        result.lines[6].startsWith(QStringLiteral(" 最終日付  2023年2月17日　  戦略指数：")));
    EXPECT_EQ(result.lines[7], QStringLiteral("行%1").arg(std::max(position, 1)));
    // Four consecutive fields are printed, starting from the position, or from 1 if the position
    // is lower.
    EXPECT_EQ(result.lines[10], QStringLiteral("行%1").arg(std::max(position, 1) + 3));

    const Result lastWeek = run({QStringLiteral("advice"), QStringLiteral("--last-week")});
    // --last-week moves the readout's date one week back.
    EXPECT_TRUE(lastWeek.lines[6].startsWith(QStringLiteral(" 最終日付  2023年2月10日")));
}

// Advice files that are there but cannot be read: the lines stay empty as on the screen, the
// command still succeeds (the advice is optional), and one line on standard error says which
// file and why.
TEST_F(CliEngineTest, AnAdviceFileThatCannotBeReadIsToldAndTheCommandSucceeds)
{
    for (const NotAFile kind : kNotAFileKinds) {
        SCOPED_TRACE(NameOf(kind));
        for (const char* name : {kOddAdviceFile, kEvenAdviceFile}) {
            // Whatever is at the path is removed first, file or directory, so PlaceNotAFile starts
            // from nothing.
            QFile::remove(host_.programDir() + '/' + name);
            QDir(host_.programDir() + '/' + name).removeRecursively();
            ASSERT_TRUE(PlaceNotAFile(host_.programDir() + '/' + name, kind));
        }
        const Result result = run({QStringLiteral("advice")});
        EXPECT_EQ(result.status, 0);
        ASSERT_EQ(result.lines.size(), 11);
        EXPECT_EQ(result.lines.mid(7), QStringList(4));
        const QString file = result.lines[4].mid(5);
        EXPECT_EQ(result.err,
            QStringLiteral("戦略指示のファイルを読み込めません。 ") + NotRegularFileText() + ' '
                + host_.programDir() + '/' + file + '\n');
    }
}

// Advice texts reach a terminal: nothing in them may steer it.
TEST_F(CliEngineTest, AdviceTextsAreEscaped)
{
    // The text carries ESC and BEL control codes, which the output is expected to print as \xNN
    // escapes.
    const QString steering = QStringLiteral("買い\x1b[2J\x1b]0;title\x07売り");
    QByteArray fields;
    for (int field = 1; field <= 317; ++field)
        fields += EncodeCp932(steering) + "\r\n";
    host_.writeProgramFile(QStringLiteral("OTG_KISU.TXT"), fields);
    host_.writeProgramFile(QStringLiteral("OTG_GUSU.TXT"), fields);
    const Result result = run({QStringLiteral("advice")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    ASSERT_EQ(result.lines.size(), 11);
    EXPECT_EQ(result.lines[7], QStringLiteral("買い\\x1B[2J\\x1B]0;title\\x07売り"));
}

TEST_F(CliEngineTest, AdviceForOtherIndexCodes)
{
    host_.writePrices(1100, HostFixture::SteadyBars(200));
    // Code 1100 gets a notice in place of advice and empty advice lines. Code 1500 fails with
    // status 1, one line on standard error and nothing on standard output.
    const Result noComment
        = run({QStringLiteral("--index-code"), QStringLiteral("1100"), QStringLiteral("advice")});
    ASSERT_EQ(noComment.status, 0) << noComment.err.toStdString();
    EXPECT_EQ(noComment.lines.mid(4),
        (QStringList {QStringLiteral("file="), QStringLiteral("position="),
            QStringLiteral("この銘柄に対するコメントはありません。"),
            QStringLiteral("（この株価分析ソフトは対応しておりません。）"), QString(), QString()}));

    host_.writePrices(1500, HostFixture::SteadyBars(200));
    const Result stock = run({QStringLiteral("--index-code=1500"), QStringLiteral("advice")});
    EXPECT_EQ(stock.status, 1);
    EXPECT_TRUE(stock.lines.isEmpty());
    EXPECT_EQ(stock.err.count(QLatin1Char('\n')), 1);
}

TEST_F(CliEngineTest, ReadoutOfTheLastBarAndOfAnyBar)
{
    const MarketData market = loaded();
    StrategyIndexSeries series;
    ComputeStrategyIndex(market.bars, series.index, series.smoothed, market.bars.lastBar);

    const Result last = run({QStringLiteral("readout")});
    ASSERT_EQ(last.status, 0) << last.err.toStdString();
    // The last bar's readout has no SM: part, while readouts for a chosen bar include it.
    EXPECT_EQ(last.lines,
        QStringList {
            QStringLiteral("2023年02月17日   週始値1260円  高値1270円  安値1250円  終値1265円"
                           "   週出来高 36万株  指標 ")
            + IndexText(series.index[260])});

    // A bar number below the data reads the earliest bar, and 280, past the data, reads the last
    // one.
    const Result first = run({QStringLiteral("readout"), QStringLiteral("--bar=-5")});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(first.lines,
        QStringList {QStringLiteral("2018年3月2日   週始値1001円  高値1011円  安値991円  終値1006円"
                                    "   週出来高 10万株  指標 100  SM:100")});
    const Result beyond
        = run({QStringLiteral("readout"), QStringLiteral("--bar"), QStringLiteral("280")});
    EXPECT_TRUE(beyond.lines.value(0).startsWith(QStringLiteral("2023年2月17日")));
    EXPECT_TRUE(beyond.lines.value(0).contains(QStringLiteral("SM:")));

    // --bar with no value or a value that is not a number fails with status 1.
    EXPECT_EQ(run({QStringLiteral("readout"), QStringLiteral("--bar")}).status, 1);
    EXPECT_EQ(
        run({QStringLiteral("readout"), QStringLiteral("--bar"), QStringLiteral("x")}).status, 1);
}

TEST(CliEngineDemo, TheDemoInstallationAdvisesInJapanese)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // Runs the build tree's demo installation for the current week and then with --last-week,
    // reusing the streams and clearing the output between runs.
    for (const char* week : {"", "--last-week"}) {
        QStringList arguments {QStringLiteral("--install-dir"),
            QStringLiteral(SORAMINA_BUILD_DIR "/demo"), QStringLiteral("advice")};
        if (*week)
            arguments << QString::fromLatin1(week);
        out.clear();
        ASSERT_EQ(RunCli(arguments, outStream, errStream), 0) << err.toStdString();
        outStream.flush();
        const QStringList lines = out.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 11);
        // All four advice lines must hold text, and one of the first two must mention 売買指数.
        for (int line = 7; line <= 10; ++line)
            EXPECT_FALSE(lines[line].isEmpty()) << week;
        EXPECT_TRUE(lines[7].contains(QStringLiteral("売買指数"))
            || lines[8].contains(QStringLiteral("売買指数")));
    }
}

} // namespace
} // namespace soramina
