// The built program on the demo installation, run as a user runs it.
#include "support/child_process.h"
#include "support/host_fixture.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <functional>

namespace soramina {
namespace {

struct ProgramResult
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs build/soramina-cli without any display or platform choice; a run that does not end
// within the time is killed and reads as status -1.
ProgramResult RunProgram(const QStringList& arguments, int milliseconds = 60000)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SORAMINA_BUILD_DIR "/soramina-cli"), arguments);
    ProgramResult result;
    if (!process.waitForFinished(milliseconds) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

TEST(CliProgram, PrintsTheDemoBarsWithoutADisplay)
{
    const ProgramResult result = RunProgram({QStringLiteral("--install-dir"),
        QStringLiteral(SORAMINA_BUILD_DIR "/demo"), QStringLiteral("bars")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, QByteArray());
    EXPECT_EQ(result.out.count('\n'), 301);
}

TEST(CliProgram, FailsWithOneLineOnStandardError)
{
    HostFixture host;
    const ProgramResult result
        = RunProgram({QStringLiteral("--install-dir"), host.programDir(), QStringLiteral("info")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, QByteArray());
    EXPECT_EQ(QString::fromUtf8(result.err),
        QStringLiteral(
            "driver ファイルが見つかりません。 ソラミナのインストールをやり直してください。\n"));
}

struct BrokenInstallation
{
    const char* name;
    std::function<bool(HostFixture&)> spoil;
    QString message; // the start of the line on standard error
};

QString PriceFile(const HostFixture& h)
{
    return h.dataDir() + QStringLiteral("w/1/w1004");
}

// Files that are not files, names that are not names: every one is told at once, in one line
// of Japanese, with nothing from the libraries below and nothing raw from the file names.
TEST(CliProgram, BrokenInstallationsAreToldAtOnceInOneLine)
{
    const QString reinstall = QStringLiteral(" ソラミナのインストールをやり直してください。");
    const QString notAFile = QStringLiteral(" 通常のファイルではありません。");
    const BrokenInstallation cases[] = {
        {"driver links to /dev/zero",
            [](HostFixture& h) {
                return QFile::remove(h.programDir() + QStringLiteral("/driver"))
                    && PlaceNotAFile(h.programDir() + QStringLiteral("/driver"),
                        NotAFile::EndlessDevice);
            },
            QStringLiteral("driver ファイルを読み込めません。") + notAFile + reinstall},
        {"driver is a FIFO",
            [](HostFixture& h) {
                return QFile::remove(h.programDir() + QStringLiteral("/driver"))
                    && PlaceNotAFile(h.programDir() + QStringLiteral("/driver"), NotAFile::Fifo);
            },
            QStringLiteral("driver ファイルを読み込めません。") + notAFile + reinstall},
        {"COMTYPE.TBL links to /dev/zero",
            [](HostFixture& h) {
                return QFile::remove(h.dataDir() + QStringLiteral("COMTYPE.TBL"))
                    && PlaceNotAFile(
                        h.dataDir() + QStringLiteral("COMTYPE.TBL"), NotAFile::EndlessDevice);
            },
            QStringLiteral("ComType.TBL ファイルを読み込めません。") + notAFile + reinstall},
        {"date file is a FIFO",
            [](HostFixture& h) {
                return QFile::remove(h.dataDir() + QStringLiteral("date.wek"))
                    && PlaceNotAFile(h.dataDir() + QStringLiteral("date.wek"), NotAFile::Fifo);
            },
            QStringLiteral("日付ファイルを読み込めません。") + notAFile},
        {"price file is a FIFO",
            [](HostFixture& h) {
                return QFile::remove(PriceFile(h)) && PlaceNotAFile(PriceFile(h), NotAFile::Fifo);
            },
            QStringLiteral("株価ファイルを読み込めません。") + notAFile},
        {"price file is a directory",
            [](HostFixture& h) {
                return QFile::remove(PriceFile(h))
                    && PlaceNotAFile(PriceFile(h), NotAFile::Directory);
            },
            QStringLiteral("株価ファイルを読み込めません。") + notAFile},
        {"NUL in the directory of driver",
            [](HostFixture& h) {
                h.writeDriver(QByteArray("/no\0where/\r\n", 12));
                return true;
            },
            QStringLiteral("ComType.TBL ファイルがありません。") + reinstall
                + QStringLiteral(" /no\\x00where/COMTYPE.TBL")},
        {"escape sequence in the directory of driver",
            [](HostFixture& h) {
                h.writeDriver("/tmp/\x1b[2J\x1b[31mred/\r\n");
                return true;
            },
            QStringLiteral("ComType.TBL ファイルがありません。") + reinstall
                + QStringLiteral(" /tmp/\\x1B[2J\\x1B[31mred/COMTYPE.TBL")},
    };
    for (const BrokenInstallation& c : cases) {
        SCOPED_TRACE(c.name);
        HostFixture host;
        host.writeInstallation();
        ASSERT_TRUE(c.spoil(host));
        const ProgramResult result = RunProgram(
            {QStringLiteral("--install-dir"), host.programDir(), QStringLiteral("info")}, 5000);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, QByteArray());
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_FALSE(result.err.contains('\x1b'));
        EXPECT_TRUE(QString::fromUtf8(result.err).startsWith(c.message))
            << result.err.toStdString();
    }
}

TEST(CliProgram, AHugeDriverLineGivesAShortMessage)
{
    HostFixture host;
    host.writeInstallation();
    host.writeDriver("/" + QByteArray(4 * 1024 * 1024, 'a') + "/\r\n");
    const ProgramResult result
        = RunProgram({QStringLiteral("--install-dir"), host.programDir(), QStringLiteral("info")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.count('\n'), 1);
    EXPECT_LT(result.err.size(), 1000) << result.err.left(200).toStdString();
    EXPECT_TRUE(QString::fromUtf8(result.err).contains(QStringLiteral("aaa…aaa"))) << result.err.left(200).toStdString();
    EXPECT_TRUE(result.err.endsWith("COMTYPE.TBL\n"));
}

} // namespace
} // namespace soramina
