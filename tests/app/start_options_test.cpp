// The viewer's command line, and its help and version printed as a terminal user reads them.
#include "app/start_options.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(StartOptions, TakesTheDemoOrOneOfHelpAndVersion)
{
    using Action = StartOptions::Action;
    struct Case
    {
        QStringList arguments;
        Action action;
        bool demo;
    };
    const Case cases[] = {
        {{}, Action::Run, false},
        {{"--demo"}, Action::Run, true},
        {{"--help"}, Action::Help, false},
        {{"-h"}, Action::Help, false},
        {{"--version"}, Action::Version, false},
        {{"--demo", "--demo"}, Action::Wrong, false},
        {{"--help", "--version"}, Action::Wrong, false},
        {{"demo"}, Action::Wrong, false},
        {{"/mnt/host/DATA"}, Action::Wrong, false},
    };
    for (const Case& c : cases) {
        const StartOptions options = ParseStartOptions(c.arguments);
        EXPECT_EQ(options.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(options.demo, c.demo) << c.arguments.join(' ').toStdString();
    }
}

// Help and version need no display: they print and end before any window system is opened. A
// wrong command line is told on standard error.
TEST(StartOptions, TheBuiltViewerPrintsHelpAndVersion)
{
    struct Case
    {
        QStringList arguments;
        const char* platform;
        int exitCode;
        QByteArray out;
        QByteArray err;
    };
    const Case cases[] = {
        {{"--version"}, "no-such-platform", 0, StartVersionText().toUtf8(), ""},
        {{"--help"}, "no-such-platform", 0, StartHelpText().toUtf8(), ""},
        {{"--demo", "--what"}, "offscreen", 2, "",
            StartWrongArgumentsText({"--demo", "--what"}).toUtf8()},
    };
    for (const Case& c : cases) {
        QProcess viewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", c.platform);
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        viewer.setProcessEnvironment(environment);
        viewer.start(QStringLiteral(SORAMINA_BUILD_DIR "/soramina"), c.arguments);
        ASSERT_TRUE(viewer.waitForFinished(30000));
        EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(viewer.exitCode(), c.exitCode);
        EXPECT_EQ(viewer.readAllStandardOutput(), c.out);
        // Qt may add its own warnings once it has started.
        const QByteArray err = viewer.readAllStandardError();
        EXPECT_TRUE(c.err.isEmpty() ? err.isEmpty() : err.contains(c.err)) << err.toStdString();
    }
    EXPECT_TRUE(StartVersionText().startsWith("soramina 1."));
}

} // namespace
} // namespace soramina
