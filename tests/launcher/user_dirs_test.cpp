#include "launcher/file_bytes.h"
#include "launcher/user_dirs.h"

#include "app/app_state.h"
#include "app/startup/locate_screen.h"
#include "app/startup/splash_screen.h"
#include "app/support/router_test.h"
#include "platform/system_error_text.h"
#include "support/child_process.h"
#include "support/host_fixture.h"
#include "support/signal_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soramina {
namespace {

const QStringList kProgramFiles = QStringLiteral(SORAMINA_PROGRAM_FILES).split(u',');

TEST(UserDataHome, TakesAnAbsoluteXdgDataHomeElseTheDefault)
{
    struct Case
    {
        QString xdg;
        QString expected;
    };
    const Case cases[] = {
        {"/data/me", "/data/me"},
        {"/data/me/", "/data/me"},
        {"", "/home/me/.local/share"},
        {"relative/dir", "/home/me/.local/share"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDataHome(c.xdg, "/home/me"), c.expected) << c.xdg.toStdString();
}

// The viewer started in a prepared demo copy goes through the splash on the demo's host data.
void ExpectViewerStartsOnTheDemo(const QString& demo, const QString& dataFolder = "hostdata")
{
    const StartedRouter viewer(demo);
    ASSERT_NE(viewer.router.splashScreen(), nullptr);
    EXPECT_EQ(viewer.state.paths.dataDir, demo + "/" + dataFolder + "/");
    EXPECT_EQ(viewer.state.paths.hostType, 4);
}

// The installed program files in a temporary share folder, and an empty XDG_DATA_HOME.
class ProgramDir : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(share.isValid() && dataHome.isValid());
        for (const QString& name : kProgramFiles)
            WriteAll(source() + "/" + name, "installed " + name.toLatin1());
    }

    QString source() const { return share.path() + "/program"; }
    QString programDir() const { return dataHome.path() + "/soramina"; }

    QTemporaryDir share;
    QTemporaryDir dataHome;
};

TEST_F(ProgramDir, FirstStartCopiesTheFilesAndLeadsTheViewerToTheLocateScreen)
{
    const PrepareResult result = PrepareProgramDir(source(), programDir());
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_TRUE(result.message.isEmpty());
    QStringList made = QDir(programDir()).entryList(QDir::Files);
    QStringList expected = QStringList(kProgramFiles) << "driver";
    made.sort();
    expected.sort();
    EXPECT_EQ(made, expected);
    for (const QString& name : kProgramFiles)
        EXPECT_EQ(ReadAll(programDir() + "/" + name), "installed " + name.toLatin1());
    // The program directory itself, relative to where the viewer runs.
    EXPECT_EQ(ReadAll(programDir() + "/driver"), "./\r\n");

    // The viewer started there opens the locate screen; pointing at a host's COMTYPE.TBL
    // rewrites `driver`, and the next start goes through the splash.
    HostFixture host;
    host.writeInstallation();
    {
        StartedRouter viewer(programDir());
        EXPECT_EQ(viewer.router.splashScreen(), nullptr);
        LocateScreen* locate = viewer.router.locateScreen();
        ASSERT_NE(locate, nullptr);
        EXPECT_TRUE(locate->isVisible());
        viewer.test.fileChooser.choices = {host.dataDir() + "COMTYPE.TBL"};
        QTest::mouseClick(locate->searchButton, Qt::LeftButton);
        EXPECT_EQ(viewer.test.fileChooser.lastStartDir, programDir());
        QTest::mouseClick(locate->finishButton, Qt::LeftButton);
        EXPECT_TRUE(viewer.test.messenger.errors.isEmpty());
    }
    EXPECT_EQ(ReadAll(programDir() + "/driver"), host.dataDir().toLocal8Bit() + "\r\n");
    ASSERT_TRUE(PrepareProgramDir(source(), programDir()).ok);
    const StartedRouter viewer(programDir());
    EXPECT_EQ(viewer.router.locateScreen(), nullptr);
    ASSERT_NE(viewer.router.splashScreen(), nullptr);
    EXPECT_TRUE(viewer.router.splashScreen()->isVisible());
}

TEST_F(ProgramDir, LaterStartsKeepTheUsersFilesAndRestoreMissingOnes)
{
    ASSERT_TRUE(PrepareProgramDir(source(), programDir()).ok);
    WriteAll(programDir() + "/OTG_KISU.TXT", "my own advice");
    WriteAll(programDir() + "/driver", "/mnt/host/DATA/\r\n");
    QFile::remove(programDir() + "/startup3.jpg");
    WriteAll(source() + "/OTG_GUSU.TXT", "a newer installed text");

    ASSERT_TRUE(PrepareProgramDir(source(), programDir()).ok);
    EXPECT_EQ(ReadAll(programDir() + "/OTG_KISU.TXT"), "my own advice");
    // Untouched since it was copied: it follows the installed file.
    EXPECT_EQ(ReadAll(programDir() + "/OTG_GUSU.TXT"), "a newer installed text");
    EXPECT_EQ(ReadAll(programDir() + "/driver"), "/mnt/host/DATA/\r\n");
    EXPECT_EQ(ReadAll(programDir() + "/startup3.jpg"), "installed startup3.jpg");
}

TEST_F(ProgramDir, BrokenPlacesAreToldInJapanese)
{
    WriteAll(dataHome.path() + "/in-the-way", "a file");
    struct Case
    {
        const char* what;
        QString source;
        QString target;
        QString reason;
    };
    const Case cases[] = {
        {"a file in the way", source(), dataHome.path() + "/in-the-way",
            "同じ名前のファイルがあるため、フォルダを作れません。"},
        // XDG_DATA_HOME naming a file: no question of permissions.
        {"a folder below a file", source(), dataHome.path() + "/in-the-way/soramina",
            "フォルダを作れません。" + SystemErrorText(ENOTDIR)},
        // No one, not even root, makes folders in /proc.
        {"a place nothing can be written", source(), "/proc/soramina",
            "フォルダを作れません。" + SystemErrorText(ENOENT)},
        {"no installed files", share.path() + "/missing", programDir(),
            "ソラミナのインストールをやり直してください。"},
    };
    for (const Case& c : cases) {
        const PrepareResult result = PrepareProgramDir(c.source, c.target);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_TRUE(
            result.message.startsWith("ソラミナのフォルダを用意できません。\r\n\r\n" + c.target))
            << c.what << ": " << result.message.toStdString();
        EXPECT_TRUE(result.message.endsWith(c.reason))
            << c.what << ": " << result.message.toStdString();
    }
}

// A disk that fills up during the copy (a file size limit in a child process): the copy that
// failed leaves no half-written file behind, so the next start copies it whole.
TEST_F(ProgramDir, AFullDiskLeavesNoHalfWrittenFile)
{
    WriteAll(source() + "/startup3.jpg", QByteArray(64 * 1024, 'j'));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {16 * 1024, 16 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(PrepareProgramDir(source(), programDir()).ok ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_FALSE(QFileInfo::exists(programDir() + "/startup3.jpg"));

    ASSERT_TRUE(PrepareProgramDir(source(), programDir()).ok);
    EXPECT_EQ(ReadAll(programDir() + "/startup3.jpg"), QByteArray(64 * 1024, 'j'));
}

// The per-user copy of the demo installation built by the build (build/demo).
TEST(DemoDir, CopiesTheDemoWithADriverOfItsOwnAndStartsWithTheSplash)
{
    QTemporaryDir dataHome;
    const QString demo = dataHome.path() + "/soramina-demo";
    const QString installed = QStringLiteral(SORAMINA_BUILD_DIR) + "/demo";
    const PrepareResult result = PrepareDemoDir(installed, demo);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    const QStringList copied = QStringList(kProgramFiles) << "hostdata/COMTYPE.TBL"
                                                          << "hostdata/date.wek"
                                                          << "hostdata/w/1/w1004";
    for (const QString& name : copied)
        EXPECT_EQ(ReadAll(demo + "/" + name), ReadAll(installed + "/" + name))
            << name.toStdString();
    EXPECT_EQ(ReadAll(demo + "/driver"), "hostdata/\r\n");

    ExpectViewerStartsOnTheDemo(demo);
}

// The package ships each program file once: the installed demo holds relative links to the
// program directory's files. The user's copy gets plain files with their content, which later
// starts count as untouched copies and bring up to date with the installation.
TEST(DemoDir, LinksOfTheInstalledDemoBecomePlainCopies)
{
    QTemporaryDir share;
    QTemporaryDir dataHome;
    const QString built = QStringLiteral(SORAMINA_BUILD_DIR) + "/demo";
    const QString installed = share.path() + "/demo";
    for (const char* name : {"hostdata/COMTYPE.TBL", "hostdata/date.wek", "hostdata/w/1/w1004"})
        WriteAll(installed + "/" + name, ReadAll(built + "/" + name));
    for (const QString& name : kProgramFiles) {
        WriteAll(share.path() + "/program/" + name, ReadAll(built + "/" + name));
        ASSERT_TRUE(QFile::link("../program/" + name, installed + "/" + name));
    }
    const QString demo = dataHome.path() + "/soramina-demo";
    const PrepareResult result = PrepareDemoDir(installed, demo);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    for (const QString& name : kProgramFiles) {
        const QFileInfo copy(demo + "/" + name);
        EXPECT_TRUE(copy.isFile() && !copy.isSymLink()) << name.toStdString();
        EXPECT_EQ(ReadAll(copy.filePath()), ReadAll(built + "/" + name)) << name.toStdString();
    }
    ExpectViewerStartsOnTheDemo(demo);

    WriteAll(share.path() + "/program/OTG_KISU.TXT", "newer advice\r\n");
    ASSERT_TRUE(PrepareDemoDir(installed, demo).ok);
    EXPECT_EQ(ReadAll(demo + "/OTG_KISU.TXT"), "newer advice\r\n");
    EXPECT_FALSE(QFileInfo(demo + "/OTG_KISU.TXT").isSymLink());
}

// The viewer finds its files without regard to case, and so does the launcher decide what the
// user already has: their DRIVER keeps its setting, and their Startup3.JPG gets no twin.
TEST_F(ProgramDir, FilesInAnotherCaseAreTheUsersOwn)
{
    WriteAll(programDir() + "/DRIVER", "/mnt/host/DATA/\r\n");
    WriteAll(programDir() + "/Startup3.JPG", "my own picture");
    ASSERT_TRUE(QFile::link(programDir() + "/nowhere", programDir() + "/Title5.bmp"));
    ASSERT_TRUE(PrepareProgramDir(source(), programDir()).ok);
    EXPECT_EQ(ReadAll(programDir() + "/DRIVER"), "/mnt/host/DATA/\r\n");
    EXPECT_EQ(ReadAll(programDir() + "/Startup3.JPG"), "my own picture");
    QStringList made = QDir(programDir()).entryList(QDir::Files | QDir::System);
    made.sort();
    EXPECT_EQ(made,
        QStringList({"DRIVER", "OTG_GUSU.TXT", "OTG_KISU.TXT", "SAMURAI5.BMP", "Startup3.JPG",
            "Title5.bmp", "bgimaged.gif"}));
}

// Without HOME, or with a relative one (a folder below wherever the viewer started), the home
// directory comes from the user database, never from "/".
TEST(HomeDirectory, TakesHomeElseTheUserDatabase)
{
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    const std::string fromDatabase = entry->pw_dir;
    for (const char* home : {"/home/someone", "", "relative/home"}) {
        const ChildResult child = RunInChild([&] {
            if (*home)
                ::setenv("HOME", home, 1);
            else
                ::unsetenv("HOME");
            return HomeDirectory().toStdString();
        });
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.output, *home == '/' ? std::string(home) : fromDatabase);
    }
}

// A home whose path the Japanese code page cannot hold: `driver` names the data relative to the
// copy, so the viewer still starts, and takes the data directory from its program directory.
TEST(DemoDir, AHomeOutsideTheCodePageStillStarts)
{
    QTemporaryDir dataHome;
    const QString demo = dataHome.path() + QStringLiteral("/jos\u00e9/soramina-demo");
    const PrepareResult result = PrepareDemoDir(QStringLiteral(SORAMINA_BUILD_DIR) + "/demo", demo);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(ReadAll(demo + "/driver"), "hostdata/\r\n");

    ExpectViewerStartsOnTheDemo(demo);
}

// A sub-folder of the demo copy that is a link leads elsewhere: nothing is written through it.
TEST(DemoDir, NeverWritesThroughALinkedFolder)
{
    QTemporaryDir dataHome;
    QTemporaryDir elsewhere;
    const QString demo = dataHome.path() + "/soramina-demo";
    ASSERT_TRUE(QDir().mkpath(demo));
    ASSERT_TRUE(QFile::link(elsewhere.path(), demo + "/hostdata"));
    const PrepareResult result = PrepareDemoDir(QStringLiteral(SORAMINA_BUILD_DIR) + "/demo", demo);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_TRUE(QFileInfo(demo + "/hostdata").isSymLink());
    EXPECT_EQ(ReadAll(demo + "/bgimaged.gif"),
        ReadAll(QStringLiteral(SORAMINA_BUILD_DIR) + "/demo/bgimaged.gif"));
}

// The demo copy's folders are found without regard to case, as its files are: a copy that holds
// HostData/ is completed there, and its `driver` names it, so the demo opens on its data.
TEST(DemoDir, FindsItsFoldersWithoutRegardToCase)
{
    QTemporaryDir dataHome;
    const QString demo = dataHome.path() + "/soramina-demo";
    const QString source = QStringLiteral(SORAMINA_BUILD_DIR) + "/demo";
    ASSERT_TRUE(QDir().mkpath(demo + "/HostData"));
    ASSERT_TRUE(QFile::copy(source + "/hostdata/COMTYPE.TBL", demo + "/HostData/COMTYPE.TBL"));
    const PrepareResult result = PrepareDemoDir(source, demo);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(demo + "/hostdata"));
    EXPECT_EQ(ReadAll(demo + "/HostData/date.wek"), ReadAll(source + "/hostdata/date.wek"));
    EXPECT_EQ(ReadAll(demo + "/driver"), "HostData/\r\n");

    ExpectViewerStartsOnTheDemo(demo, "HostData");
}

// The demo copy that is itself a link is the user's, as a linked folder below it is: nothing is
// written through it.
TEST(DemoDir, NeverWritesThroughALinkedTopFolder)
{
    QTemporaryDir dataHome;
    QTemporaryDir elsewhere;
    const QString demo = dataHome.path() + "/soramina-demo";
    ASSERT_TRUE(QFile::link(elsewhere.path(), demo));
    const PrepareResult result = PrepareDemoDir(QStringLiteral(SORAMINA_BUILD_DIR) + "/demo", demo);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_TRUE(QFileInfo(demo).isSymLink());
}

// A file size limit (ulimit -f) makes the viewer's writes while it prepares the program
// directory fail with a message, as a full disk does, instead of ending it with a half-written
// copy: started in a folder without `driver`, it goes on to prepare the user's.
TEST(ViewerStart, IgnoresTheFileSizeSignalWhilePreparing)
{
    QTemporaryDir dataHome;
    QTemporaryDir elsewhere;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    EXPECT_TRUE(ComesToIgnoreSignal(QStringLiteral(SORAMINA_BUILD_DIR "/soramina"), {},
        elsewhere.path(), environment, SIGXFSZ));
}

} // namespace
} // namespace soramina
