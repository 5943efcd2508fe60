// The built program on the demo installation, run as a user runs it.
#include "platform/system_error_text.h"
#include "support/child_process.h"
#include "support/host_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace soramina {
namespace {

struct ProgramResult
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Where the program's standard output goes, beyond the pipe the test reads.
struct ProgramSetup
{
    QString outputFile; // standard output into this file (made or emptied)
    bool closedOutput = false; // standard output closed
    bool closedPipe = false; // standard output a pipe whose reader has gone
    long long fileSizeLimit = -1; // RLIMIT_FSIZE in bytes, as `ulimit -f` sets it; -1: none
    QString tmpDir; // TMPDIR, when given
};

// Runs build/soramina-cli without any display or platform choice; a run that does not end
// within the time is killed and reads as status -1, and so does one a signal ended.
// SIGXFSZ and SIGPIPE are at their defaults, as a shell leaves them.
ProgramResult RunProgram(
    const QStringList& arguments, int milliseconds = 60000, const ProgramSetup& setup = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    if (!setup.tmpDir.isEmpty())
        environment.insert(QStringLiteral("TMPDIR"), setup.tmpDir);
    process.setProcessEnvironment(environment);
    if (!setup.outputFile.isEmpty())
        process.setStandardOutputFile(setup.outputFile);
    process.setChildProcessModifier([setup] {
        std::signal(SIGXFSZ, SIG_DFL);
        std::signal(SIGPIPE, SIG_DFL);
        if (setup.fileSizeLimit >= 0) {
            const rlimit limit {rlim_t(setup.fileSizeLimit), rlim_t(setup.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (setup.closedOutput)
            ::close(STDOUT_FILENO);
        int ends[2];
        if (setup.closedPipe && ::pipe(ends) == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            ::close(ends[0]);
            ::close(ends[1]);
        }
    });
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
        QStringLiteral("driver ファイルが見つかりません。このフォルダはソラミナのプログラム"
                       "フォルダではありません。 --install-dir でプログラムフォルダを指定"
                       "してください。 ")
            + host.programDir() + QLatin1Char('\n'));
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

const QString kDemo = QStringLiteral(SORAMINA_BUILD_DIR "/demo");

QStringList OnDemo(const QStringList& command)
{
    return QStringList {QStringLiteral("--install-dir"), kDemo} + command;
}

QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Every command's result that cannot reach its reader is a failure with one line that says why,
// never a success: a full device, a closed standard output, a pipe whose reader has gone.
TEST(CliProgram, AnOutputThatCannotBeWrittenIsAFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("main.png"));
    const QStringList everyCommand[] = {
        {"info"},
        {"bars"},
        {"series"},
        {"components"},
        {"advice"},
        {"readout"},
        {"render", "--screen", "main", "--out", png},
        {"--help"},
    };
    const QString line = QStringLiteral("結果を標準出力に書き込めません。 ");
    for (const QStringList& command : everyCommand) {
        SCOPED_TRACE(command.join(' ').toStdString());
        ProgramSetup full;
        full.outputFile = QStringLiteral("/dev/full");
        const ProgramResult result = RunProgram(OnDemo(command), 60000, full);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(QString::fromUtf8(result.err), line + SystemErrorText(ENOSPC) + '\n');
    }
    struct Lost
    {
        const char* what;
        ProgramSetup setup;
        int error;
    };
    const Lost lost[] = {
        {"closed", {{}, true, false, -1, {}}, EBADF},
        {"pipe without a reader", {{}, false, true, -1, {}}, EPIPE},
    };
    for (const Lost& output : lost) {
        for (const QStringList& command : {QStringList {"bars"}, QStringList {"--help"}}) {
            SCOPED_TRACE(output.what + (' ' + command.join(' ').toStdString()));
            const ProgramResult result = RunProgram(OnDemo(command), 60000, output.setup);
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(QString::fromUtf8(result.err), line + SystemErrorText(output.error) + '\n');
        }
    }
}

// A disk that fills up (a file size limit, as `ulimit -f` sets it): a result cut short on
// standard output comes with exit status 1 and the line; a picture or PDF file is written whole
// or not at all, the old one kept, nothing left beside it, and nothing from the libraries below.
TEST(CliProgram, AFullDiskIsToldAndLeavesNoCutFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramSetup limited;
    limited.outputFile = dir.filePath(QStringLiteral("bars.csv"));
    limited.fileSizeLimit = 8192;
    ProgramResult result = RunProgram(OnDemo({"bars"}), 60000, limited);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(QString::fromUtf8(result.err),
        QStringLiteral("結果を標準出力に書き込めません。 ") + SystemErrorText(EFBIG) + '\n');
    QFile::remove(limited.outputFile);

    const QString old = dir.filePath(QStringLiteral("old.png"));
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the old picture");
    }
    ProgramSetup small;
    small.fileSizeLimit = 4096;
    const QString pdf = dir.filePath(QStringLiteral("main.pdf"));
    struct Case
    {
        QStringList command;
        QString target;
    };
    const Case cases[] = {
        {{"render", "--screen", "main", "--out", old}, old},
        {{"print", "--page", "main", "--pdf", pdf}, pdf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.join(' ').toStdString());
        result = RunProgram(OnDemo(c.command), 60000, small);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, QByteArray());
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(result.err)
                        .contains(c.target + QStringLiteral(" に書き込めません。 ")
                            + SystemErrorText(EFBIG)))
            << result.err.toStdString();
        EXPECT_EQ(Entries(dir.path()), QStringList {QStringLiteral("old.png")});
    }
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the old picture"));
}

// Places a picture or PDF cannot go: one line, ours, and no file.
TEST(CliProgram, AFileThatCannotBeMadeIsOneLine)
{
    const QStringList commands[] = {
        {"print", "--page", "main", "--pdf", "/nonexistent/x.pdf"},
        {"print", "--page", "trend", "--pdf", "/dev/full"},
        {"render", "--screen", "main", "--out", "/nonexistent/x.png"},
        {"render", "--screen", "trend", "--out", "/dev/full"},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const ProgramResult result = RunProgram(OnDemo(command));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(command.last().toUtf8() + " に書き込めません。"))
            << result.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/nonexistent")));
}

// With the shared runtime directory unusable, each run uses one of its own and removes it.
TEST(CliProgram, ARuntimeDirectoryOfItsOwnIsRemovedAtTheEnd)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString blocked = QStringLiteral("runtime-soramina-%1").arg(::getuid());
    {
        QFile file(tmp.filePath(blocked));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ProgramSetup setup;
    setup.tmpDir = tmp.path();
    for (const QStringList& command : {QStringList {"--help"}, QStringList {"info"}}) {
        const ProgramResult result = RunProgram(OnDemo(command), 60000, setup);
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_EQ(Entries(tmp.path()), QStringList {blocked});
    }
}

// A copy of the demo's program directory (its `driver` leads to the demo's host data).
class DemoProgramDir
{
public:
    DemoProgramDir()
    {
        for (const QString& name : QDir(kDemo).entryList(QDir::Files))
            QFile::copy(kDemo + '/' + name, dir_.filePath(name));
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// A picture that is not a file, is too large or holds no picture is drawn as a missing one:
// the command ends at once and says which picture on one line.
TEST(CliProgram, APictureThatCannotBeReadIsToldAndLeftOut)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    struct Case
    {
        const char* what;
        QString picture;
        std::function<bool(const QString&)> spoil;
        QStringList command;
        QString reason;
    };
    const QStringList render {"render", "--screen", "main", "--out", out.filePath("main.png")};
    const QStringList print {"print", "--page", "main", "--pdf", out.filePath("main.pdf")};
    const QStringList printTrend {"print", "--page", "trend", "--pdf", out.filePath("trend.pdf")};
    const Case cases[] = {
        {"a FIFO", "bgimaged.gif",
            [](const QString& path) { return PlaceNotAFile(path, NotAFile::Fifo); }, render,
            NotRegularFileText()},
        {"no picture", "bgimaged.gif",
            [](const QString& path) {
                QFile file(path);
                return file.open(QIODevice::WriteOnly) && file.write("GIF89a but no more") > 0;
            },
            render, QStringLiteral("絵として読めません。")},
        {"a FIFO", "title5.BMP",
            [](const QString& path) { return PlaceNotAFile(path, NotAFile::Fifo); }, print,
            NotRegularFileText()},
        {"a link to /dev/zero", "SAMURAI5.BMP",
            [](const QString& path) { return PlaceNotAFile(path, NotAFile::EndlessDevice); },
            printTrend, NotRegularFileText()},
        {"too large", "SAMURAI5.BMP",
            [](const QString& path) {
                QFile file(path);
                return file.open(QIODevice::WriteOnly) && file.resize(33 * 1024 * 1024);
            },
            print, SystemErrorText(EFBIG)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture.toStdString() + ": " + c.what);
        DemoProgramDir program;
        ASSERT_TRUE(QFile::remove(program.file(c.picture)));
        ASSERT_TRUE(c.spoil(program.file(c.picture)));
        const ProgramResult result = RunProgram(
            QStringList {QStringLiteral("--install-dir"), program.path()} + c.command, 20000);
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(result.err),
            QStringLiteral("絵のファイルを読み込めません。 ") + c.reason + ' '
                + program.file(c.picture) + '\n');
        EXPECT_TRUE(QFileInfo::exists(c.command.last()));
    }
}

} // namespace
} // namespace soramina
