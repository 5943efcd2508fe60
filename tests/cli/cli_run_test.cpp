/*
 * Tests for RunCli's info and bars commands, its global options, its help and its one-line faults,
 * all run in-process. RunTool collects standard output, standard error and the exit status.
 * HostFixture builds a program directory and a data directory in the layout the command expects;
 * CliRunTest prefixes every command line with --install-dir set to that program directory. Faulty
 * installations are made by spoiling one file of a whole one. The remaining tests check that a cut
 * last price record changes nothing, and that file lookup and the working directory behave.
 */
#include "cli/cli_run.h"

#include "cli/cli_context.h"
#include "support/host_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace soramina {
namespace {

// Same shape as in the render test: status -1 until RunCli returns.
struct CliResult
{
    int status = -1;
    QString out;
    QString err;
};

CliResult RunTool(const QStringList& arguments)
{
    CliResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = RunCli(arguments, out, err);
    out.flush();
    err.flush();
    return result;
}

// Empty parts are skipped, so the newline after the last line adds no empty entry, and blank lines
// are dropped.
QStringList Lines(const QString& text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class CliRunTest : public ::testing::Test
{
protected:
    CliResult run(QStringList arguments)
    {
        return RunTool(
            QStringList {QStringLiteral("--install-dir"), host_.programDir()} + arguments);
    }

    HostFixture host_;
};

// The installation has 297 bars. hostType 4 gives index 1004, whose file lies under w/1/ in the
// data directory; the directories are printed with a trailing slash. Standard error must stay
// empty on success.
TEST_F(CliRunTest, InfoTellsTheInstallationAndTheLoadedBars)
{
    host_.writeInstallation(297);
    const CliResult result = run({QStringLiteral("info")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    const QStringList lines = Lines(result.out);
    const QStringList expected = {
        "programDir=" + host_.programDir(),
        "dataDir=" + host_.dataDir(),
        "currentDataDir=" + host_.dataDir(),
        "hostType=4",
        "indexCode=1004",
        "dataPeriod=2",
        "dateFile=" + host_.dataDir() + "date.wek",
        "priceFile=" + host_.dataDir() + "w/1/w1004",
        "lastBar=297",
        "firstBar=1",
        "savedLastBar=297",
        "yearText=2023",
        "monthText=11",
        "dayText=3",
        "savedYearText=2023",
        "savedMonthText=11",
        "savedDayText=3",
    };
    EXPECT_EQ(lines, expected);
}

// 250 bars are written, yet 301 lines come out: a header plus 300 slots, one per date in the date
// file. Slots 251 to 300 have a date and zeros everywhere else.
TEST_F(CliRunTest, BarsPrintsEverySlotInShortestForm)
{
    host_.writeInstallation(250);
    std::vector<PriceRecord> records = HostFixture::SteadyBars(250);
    // Odd values test the formatting: the floats print as 1.1, 2.5 and 0.1 (shortest form, not
    // float noise), 1e10 prints as 1e+10, and the volume 1234.56 prints as 1234.6.
    records[0] = {1.1f, 2.5f, 0.1f, 1e10f, 1234.56, 100};
    host_.writePrices(1004, records);
    const CliResult result = run({QStringLiteral("bars")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QStringList lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 301);
    EXPECT_EQ(lines[0],
        QStringLiteral("slot,date_short,date_long,open,high,low,close,volume,split,adj_open,adj_"
                       "high,adj_low,adj_close"));
    EXPECT_EQ(lines[1],
        QStringLiteral("1,180302,20180302,1.1,2.5,0.1,1e+10,1234.6,100,1.1,2.5,0.1,1e+10"));
    EXPECT_EQ(
        lines[2], QStringLiteral("2,180309,20180309,1002,1012,992,1007,102,0,1002,1012,992,1007"));
    EXPECT_EQ(lines[251], QStringLiteral("251,221216,20221216,0,0,0,0,0,0,0,0,0,0"));
    // Dates are one week apart: slot 1 is 180302 and slot 2 is 180309; slot 251 is 221216 and slot
    // 300 is 231124.
    EXPECT_TRUE(lines[300].startsWith(QStringLiteral("300,231124,20231124,0,")));
}

// Only the date and price files are written here. With --data-dir and --index-code given, info
// reports hostType 0 and the given index. A data directory passed without a trailing slash is
// reported with one, and the --name=value form is accepted.
TEST_F(CliRunTest, OptionsOverrideDriverAndHostType)
{
    host_.writeDates(HostFixture::WeeklyDates());
    host_.writePrices(1001, HostFixture::SteadyBars(200));
    const CliResult result = run({QStringLiteral("--data-dir"), host_.dataDir().chopped(1),
        QStringLiteral("--index-code=1001"), QStringLiteral("info")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QStringList lines = Lines(result.out);
    EXPECT_TRUE(lines.contains("dataDir=" + host_.dataDir()));
    EXPECT_TRUE(lines.contains(QStringLiteral("hostType=0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("indexCode=1001")));
    EXPECT_TRUE(lines.contains(QStringLiteral("lastBar=200")));
}

// The host type file holds 3 followed by CR LF, which selects index 1001 and so the file w1001
// with its 180 bars.
TEST_F(CliRunTest, HostTypeSelectsTheIndex)
{
    host_.writeInstallation();
    host_.writeHostType("3\r\n");
    host_.writePrices(1001, HostFixture::SteadyBars(180));
    const CliResult result = run({QStringLiteral("info")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(
        Lines(result.out).contains(QStringLiteral("priceFile=") + host_.dataDir() + "w/1/w1001"));
    EXPECT_TRUE(Lines(result.out).contains(QStringLiteral("lastBar=180")));
}

// info prints the driver's relative path as written in dataDir; currentDataDir is that path
// resolved against the program directory, not the process's working directory.
TEST_F(CliRunTest, ARelativeDataDirectoryIsRelativeToTheProgramDirectory)
{
    host_.writeInstallation();
    host_.writeDriver("../hostdata/\r\n");
    const CliResult result = run({QStringLiteral("info")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(Lines(result.out).contains(QStringLiteral("dataDir=../hostdata/")));
    EXPECT_TRUE(
        Lines(result.out)
            .contains("currentDataDir="
                + QDir(host_.programDir()).absoluteFilePath(QStringLiteral("../hostdata/"))));
}

// name labels the trace, spoil damages a whole fresh installation, and message must be the start
// of standard error, since some faults append more text.
struct BadInstallation
{
    const char* name;
    std::function<void(HostFixture&)> spoil;
    QString message;
};

// Every case gets its own fixture, so one spoiled file never leaks into the next case. Both
// commands must fail identically: status 1, nothing on standard output, one line on standard
// error, and the driver file byte for byte as before.
TEST_F(CliRunTest, BadInstallationsStopWithOneLineAndLeaveDriverAlone)
{
    const QString reinstall = QStringLiteral("ソラミナのインストールをやり直してください。");
    const BadInstallation cases[] = {
        {"driver missing",
            [](HostFixture& h) { QFile::remove(h.programDir() + QStringLiteral("/driver")); },
            QStringLiteral("driver ファイルが見つかりません。このフォルダはソラミナのプログラム"
                           "フォルダではありません。 --install-dir でプログラムフォルダを指定"
                           "してください。")},
        {"driver empty", [](HostFixture& h) { h.writeDriver(""); },
            QStringLiteral("driver ファイルにデータフォルダが書かれていません。 ") + reinstall},
        {"driver without separator",
            [](HostFixture& h) { h.writeDriver(h.dataDir().chopped(1).toUtf8()); },
            QStringLiteral("ComType.TBL ファイルがありません。 ") + reinstall},
        {"host type missing",
            [](HostFixture& h) { QFile::remove(h.dataDir() + QStringLiteral("COMTYPE.TBL")); },
            QStringLiteral("ComType.TBL ファイルがありません。 ") + reinstall},
        {"host type without number", [](HostFixture& h) { h.writeHostType(""); },
            QStringLiteral("ComType.TBL ファイルから種別番号を読み込めません。 ") + reinstall},
        {"date file missing",
            [](HostFixture& h) { QFile::remove(h.dataDir() + QStringLiteral("date.wek")); },
            QStringLiteral("日付ファイルが見つかりません。")},
        {"date file short", [](HostFixture& h) { h.writeDateFile("230105,230112\r\n"); },
            QStringLiteral("日付ファイルの日付が足りません（300 件必要ですが 2 件です）。")},
        {"date file with text",
            [](HostFixture& h) {
                // 150 readable dates, one line that is not a date, then 149 more: 300 lines in
                // all, so the count check passes and the fault names entry 151.
                h.writeDateFile(QByteArray("230105\r\n").repeated(150) + "\x93\xfa\x95\x74\r\n"
                    + QByteArray("230105\r\n").repeated(149));
            },
            QStringLiteral("日付ファイルの 151 番目のデータ「日付」は日付として読めません。")},
        {"price file missing",
            [](HostFixture& h) { QDir(h.dataDir() + QStringLiteral("w")).removeRecursively(); },
            QStringLiteral("株価ファイルが見つかりません。")},
        {"price file not finite",
            [](HostFixture& h) {
                std::vector<PriceRecord> records = HostFixture::SteadyBars(300);
                // Record index 9 is counted from zero; the message counts from one and says the
                // 10th.
                records[9].close = std::numeric_limits<float>::infinity();
                h.writePrices(1004, records);
            },
            QStringLiteral("株価ファイルの 10 件目のデータが数値ではありません。")},
        {"price file without data",
            [](HostFixture& h) { h.writePriceFile(1004, QByteArray(26 * 300, '\0')); },
            QStringLiteral("株価ファイルにデータのある週がありません。")},
    };
    for (const BadInstallation& c : cases) {
        SCOPED_TRACE(c.name);
        HostFixture host;
        host.writeInstallation();
        c.spoil(host);
        QFile driver(host.programDir() + QStringLiteral("/driver"));
        // The driver may be missing (first case); then both reads give an empty array and still
        // compare equal.
        const QByteArray before
            = driver.open(QIODevice::ReadOnly) ? driver.readAll() : QByteArray();
        driver.close();
        for (const char* command : {"info", "bars"}) {
            const CliResult result = RunTool(
                {QStringLiteral("--install-dir"), host.programDir(), QString::fromLatin1(command)});
            EXPECT_EQ(result.status, 1);
            EXPECT_TRUE(result.out.isEmpty());
            EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1);
            EXPECT_TRUE(result.err.startsWith(c.message)) << result.err.toStdString();
        }
        const QByteArray after = driver.open(QIODevice::ReadOnly) ? driver.readAll() : QByteArray();
        EXPECT_EQ(after, before);
    }
}

// A host interrupted while appending leaves a record cut short at the end of the price file:
// it is no bar, and every command prints what it prints without it.
TEST(CliRun, ACutLastRecordIsNoBar)
{
    // readout --bar 201 asks for the slot right after the last whole bar, where the cut record
    // begins.
    const QStringList commands[] = {{QStringLiteral("info")}, {QStringLiteral("bars")},
        {QStringLiteral("series")}, {QStringLiteral("components")}, {QStringLiteral("advice")},
        {QStringLiteral("advice"), QStringLiteral("--last-week")}, {QStringLiteral("readout")},
        {QStringLiteral("readout"), QStringLiteral("--bar"), QStringLiteral("201")}};
    HostFixture whole;
    whole.writeInstallation(200);
    // 201 encoded bars; each cut copy keeps 200 whole records plus 1, 13 or one byte short of a
    // whole 201st record.
    QByteArray records;
    for (const PriceRecord& record : HostFixture::SteadyBars(201))
        records += EncodePriceRecord(record);
    for (const int cut : {1, 13, kPriceRecordBytes - 1}) {
        SCOPED_TRACE(cut);
        HostFixture cutShort;
        cutShort.writeInstallation(200);
        cutShort.writePriceFile(1004, records.left(200 * kPriceRecordBytes + cut));
        for (const QStringList& command : commands) {
            SCOPED_TRACE(command.join(QLatin1Char(' ')).toStdString());
            const CliResult expected
                = RunTool(QStringList {QStringLiteral("--install-dir"), whole.programDir()} + command);
            const CliResult result = RunTool(
                QStringList {QStringLiteral("--install-dir"), cutShort.programDir()} + command);
            ASSERT_EQ(expected.status, 0) << expected.err.toStdString();
            EXPECT_EQ(result.status, 0);
            // info names the installation's own directories; the rest must match to the byte.
            QString out = result.out;
            // Only the directory paths are rewritten; every other byte of output, and all of
            // standard error, must match.
            EXPECT_EQ(out.replace(cutShort.programDir(), whole.programDir())
                          .replace(cutShort.dataDir(), whole.dataDir()),
                expected.out);
            EXPECT_EQ(result.err, expected.err);
        }
        for (const char* screen : {"main", "tactics"}) {
            SCOPED_TRACE(screen);
            // Index 0 holds the whole installation's PNG and index 1 the cut one; they are
            // compared as file bytes.
            QByteArray pictures[2];
            for (const HostFixture* host : {&whole, &cutShort}) {
                const QString png = host->programDir() + QStringLiteral("/screen.png");
                const CliResult result = RunTool({QStringLiteral("--install-dir"),
                    host->programDir(), QStringLiteral("render"), QStringLiteral("--screen"),
                    QString::fromLatin1(screen), QStringLiteral("--out"), png});
                ASSERT_EQ(result.status, 0) << result.err.toStdString();
                QFile file(png);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                pictures[host == &whole ? 0 : 1] = file.readAll();
            }
            // Without this check, two failed empty reads would compare equal and pass.
            EXPECT_FALSE(pictures[0].isEmpty());
            EXPECT_TRUE(pictures[0] == pictures[1]);
        }
    }
}

// Each fault must be all of standard error: the message and one newline.
TEST(CliRun, ArgumentFaultsAreOneLine)
{
    const struct
    {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{}, "コマンドがありません（--help を参照）。"},
        {{"--install-dir"}, "--install-dir には値が必要です（--help を参照）。"},
        {{"--data-dir=", "info"}, "--data-dir には値が必要です（--help を参照）。"},
        {{"--colour", "info"}, "「--colour」 というオプションはありません（--help を参照）。"},
        {{"--index-code", "1004.5", "info"},
            "--index-code には 1 から 9999 までの整数が必要です: 「1004.5」"},
        {{"--index-code", "0", "info"}, "--index-code には 1 から 9999 までの整数が必要です: 「0」"},
        {{"--index-code", "1e3", "info"},
            "--index-code には 1 から 9999 までの整数が必要です: 「1e3」"},
        {{"--index-code", " 1004", "info"},
            "--index-code には 1 から 9999 までの整数が必要です: 「 1004」"},
        {{"--index-code", "1003.9999999999999999", "info"},
            "--index-code には 1 から 9999 までの整数が必要です: 「1003.9999999999999999」"},
        {{"--index-code", "+1004", "info"},
            "--index-code には 1 から 9999 までの整数が必要です: 「+1004」"},
        {{"chart"}, "「chart」 というコマンドはありません（--help を参照）。"},
        {{"--install-dir", "/nonexistent", "info", "extra"},
            "driver ファイルが見つかりません。このフォルダはソラミナのプログラムフォルダではありません。"
            " --install-dir でプログラムフォルダを指定してください。 /nonexistent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliResult result = RunTool(c.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.message + QLatin1Char('\n'));
    }
}

TEST(CliRun, HelpNamesEveryCommandAndOption)
{
    const CliResult result = RunTool({QStringLiteral("--help")});
    EXPECT_EQ(result.status, 0);
    for (const char* word : {"--install-dir", "--data-dir", "--index-code", "info", "bars"})
        EXPECT_TRUE(result.out.contains(QLatin1String(word))) << word;

    const CliResult bars = RunTool({QStringLiteral("bars"), QStringLiteral("--help")});
    EXPECT_EQ(bars.status, 0);
    // Help for one command begins with its usage line, and the bars help names the adj_close
    // column.
    EXPECT_TRUE(bars.out.startsWith(QStringLiteral("usage: soramina-cli [global options] bars")));
    EXPECT_TRUE(bars.out.contains(QStringLiteral("adj_close")));
}

TEST_F(CliRunTest, ExtraArgumentsOfACommandAreRefused)
{
    host_.writeInstallation();
    const CliResult result = run({QStringLiteral("bars"), QStringLiteral("--slots=5")});
    EXPECT_EQ(result.status, 1);
    // The fault is prefixed with the command name and quotes the refused argument.
    EXPECT_EQ(result.err, QStringLiteral("bars: 引数はいりません: 「--slots=5」\n"));
}

TEST_F(CliRunTest, ProgramFilesAreFoundWithoutRegardToCase)
{
    host_.writeInstallation();
    host_.writeProgramFile(QStringLiteral("OTG_KISU.TXT"), "x");
    CliContext context;
    // No fault returned means the context loaded.
    ASSERT_FALSE(LoadCliContext({host_.programDir(), {}, {}}, context).has_value());
    // A name asked for in lower case finds OTG_KISU.TXT as stored; a name with no file on disk
    // comes back as given, joined to the program directory.
    EXPECT_EQ(
        context.programFile(QStringLiteral("otg_kisu.txt")), host_.programDir() + "/OTG_KISU.TXT");
    EXPECT_EQ(
        context.programFile(QStringLiteral("startup3.jpg")), host_.programDir() + "/startup3.jpg");
}

TEST_F(CliRunTest, CommandsRunInTheProgramDirectory)
{
    host_.writeInstallation();
    // Wherever a command runs, the process's current directory must be as it was once RunCli
    // returns.
    const QString before = QDir::currentPath();
    ASSERT_EQ(run({QStringLiteral("info")}).status, 0);
    EXPECT_EQ(QDir::currentPath(), before);
}

} // namespace
} // namespace soramina
