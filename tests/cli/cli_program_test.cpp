// The built program on the demo installation, run as a user runs it.
#include "support/host_fixture.h"
#include "support/qt_printers.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace soramina {
namespace {

struct ProgramResult
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs build/soramina-cli without any display or platform choice.
ProgramResult RunProgram(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SORAMINA_BUILD_DIR "/soramina-cli"), arguments);
    ProgramResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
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

} // namespace
} // namespace soramina
