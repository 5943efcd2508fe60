// Where the viewer runs, however it was started.
#include "launcher/start_dir.h"
#include "launcher/file_bytes.h"

#include "app/startup/locate_screen.h"
#include "app/support/router_test.h"
#include "support/child_process.h"
#include "support/host_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace soramina {
namespace {

// Every file below the folder with its bytes (a link as "-> target"), folders as empty entries.
QMap<QString, QByteArray> TreeBytes(const QString& dir)
{
    QMap<QString, QByteArray> tree;
    QDirIterator entries(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo info(path);
        tree.insert(QDir(dir).relativeFilePath(path),
            info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
                : info.isDir() ? QByteArray()
                               : ReadAll(path));
    }
    return tree;
}

const QStringList kProgramFiles = QStringLiteral(SORAMINA_PROGRAM_FILES).split(u',');

// An installation (program/ from the build's demo, demo/ the build's demo itself), a user's
// folder base and a working directory to start in.
class StartDirTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installed.isValid() && userBase.isValid() && working.isValid());
        const QString demo = QStringLiteral(SORAMINA_BUILD_DIR) + "/demo";
        ASSERT_TRUE(QDir().mkpath(installed.path() + "/program"));
        for (const QString& name : kProgramFiles)
            ASSERT_TRUE(QFile::copy(demo + "/" + name, installed.path() + "/program/" + name));
        places = {installed.path(), userBase.path(), {}};
        // The demo installation as the package holds it.
        ASSERT_TRUE(QFile::link(demo, installed.path() + "/demo"));
    }

    QTemporaryDir installed;
    QTemporaryDir userBase;
    QTemporaryDir working;
    StartPlaces places;
};

// A folder is a program directory by what it holds: `driver` (in any case, or a link to one)
// beside the program's advice texts.
TEST_F(StartDirTest, AFolderWithDriverAndTheProgramFilesIsAProgramDirectoryOfItsOwn)
{
    const QString demo = QStringLiteral(SORAMINA_BUILD_DIR) + "/demo";
    for (const char* name : {"driver", "DRIVER", "link"}) {
        QTemporaryDir here;
        for (const QString& file : kProgramFiles)
            ASSERT_TRUE(QFile::copy(demo + "/" + file, here.path() + "/" + file));
        if (QByteArray(name) == "link") {
            WriteAll(working.path() + "/elsewhere", "/mnt/host/DATA/\r\n");
            ASSERT_TRUE(QFile::link(working.path() + "/elsewhere", here.path() + "/driver"));
        } else {
            WriteAll(here.path() + "/" + name, "/mnt/host/DATA/\r\n");
        }
        const StartDir start = ChooseStartDir(here.path(), false, places);
        ASSERT_TRUE(start.ok) << start.message.toStdString();
        EXPECT_EQ(start.dir, here.path()) << name;
    }
    EXPECT_TRUE(QDir(userBase.path()).isEmpty());
}

// Home folders as the menu starts the viewer in them (working directory = home, no arguments).
// Only a complete program folder is one; the user's own `driver`, `Driver`, `driver/` or a
// DRIVER link is never taken, read or written: the viewer runs in the user's prepared folder,
// and a full locate there leaves the user's file as it was.
TEST_F(StartDirTest, AHomeFolderIsAProgramDirectoryOnlyWhenItIsOne)
{
    HostFixture host;
    host.writeInstallation();
    struct Case
    {
        const char* what;
        std::function<void(const QString& home)> place;
        bool isProgramDir;
    };
    const Case cases[] = {
        {"driver text file",
            [](const QString& home) { WriteAll(home + "/driver", "Shopping list: milk, eggs"); },
            false},
        {"Driver text file",
            [](const QString& home) { WriteAll(home + "/Driver", "Shopping list: milk, eggs"); },
            false},
        {"driver/ folder",
            [](const QString& home) { WriteAll(home + "/driver/notes.txt", "the user's"); }, false},
        {"DRIVER link to an unrelated file",
            [&](const QString& home) {
                WriteAll(home + "/unrelated.txt", "Shopping list: milk, eggs");
                ASSERT_TRUE(QFile::link(home + "/unrelated.txt", home + "/DRIVER"));
            },
            false},
        {"driver beside one advice text",
            [](const QString& home) {
                WriteAll(home + "/driver", "Shopping list: milk, eggs");
                WriteAll(home + "/OTG_KISU.TXT", "my odd weeks");
            },
            false},
        {"a complete program folder",
            [&](const QString& home) {
                const QString demo = QStringLiteral(SORAMINA_BUILD_DIR) + "/demo";
                for (const QString& file : kProgramFiles)
                    ASSERT_TRUE(QFile::copy(demo + "/" + file, home + "/" + file));
                WriteAll(home + "/driver", host.dataDir().toLocal8Bit() + "\r\n");
            },
            true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        QTemporaryDir base;
        c.place(home.path());
        const QMap<QString, QByteArray> before = TreeBytes(home.path());
        const StartDir start = ChooseStartDir(
            home.path(), false, {installed.path(), base.path(), {}});
        ASSERT_TRUE(start.ok) << start.message.toStdString();
        EXPECT_EQ(start.dir, c.isProgramDir ? home.path() : base.path() + "/soramina");
        EXPECT_EQ(TreeBytes(home.path()), before);
        if (c.isProgramDir)
            continue;
        {
            // The prepared folder has no host data yet: the locate screen, then 終了.
            StartedRouter viewer(start.dir);
            LocateScreen* locate = viewer.router.locateScreen();
            ASSERT_NE(locate, nullptr);
            viewer.test.fileChooser.choices = {host.dataDir() + "COMTYPE.TBL"};
            QTest::mouseClick(locate->searchButton, Qt::LeftButton);
            QTest::mouseClick(locate->finishButton, Qt::LeftButton);
            EXPECT_TRUE(viewer.test.messenger.errors.isEmpty());
        }
        EXPECT_EQ(ReadAll(start.dir + "/driver"), host.dataDir().toLocal8Bit() + "\r\n");
        EXPECT_EQ(TreeBytes(home.path()), before);
    }
}

// A data folder whose date file is missing is refused on the locate screen; after キャンセル
// `driver` is as it was, and the next start shows the locate screen again at once.
TEST_F(StartDirTest, ARefusedDataFolderLeavesDriverAsItWas)
{
    HostFixture host;
    host.writeInstallation();
    QFile::remove(host.dataDir() + "date.wek");
    const StartDir start = ChooseStartDir(working.path(), false, places);
    ASSERT_TRUE(start.ok) << start.message.toStdString();
    {
        StartedRouter viewer(start.dir);
        LocateScreen* locate = viewer.router.locateScreen();
        ASSERT_NE(locate, nullptr);
        viewer.test.fileChooser.choices = {host.dataDir() + "COMTYPE.TBL"};
        QTest::mouseClick(locate->searchButton, Qt::LeftButton);
        QTest::mouseClick(locate->finishButton, Qt::LeftButton);
        ASSERT_EQ(viewer.test.messenger.errors.size(), 1);
        EXPECT_TRUE(viewer.test.messenger.errors[0].contains("date.wek"))
            << viewer.test.messenger.errors[0].toStdString();
        EXPECT_EQ(viewer.router.locateScreen(), locate);
        QTest::mouseClick(locate->cancelButton, Qt::LeftButton);
        ASSERT_EQ(viewer.test.messenger.errors.size(), 2);
        EXPECT_TRUE(viewer.test.messenger.errors[1].startsWith("このデータフォルダは使えません。"))
            << viewer.test.messenger.errors[1].toStdString();
    }
    EXPECT_EQ(ReadAll(start.dir + "/driver"), "./\r\n");
    const StartedRouter next(start.dir);
    EXPECT_EQ(next.router.splashScreen(), nullptr);
    ASSERT_NE(next.router.locateScreen(), nullptr);
}

// A terminal's folder, the installation folder, a pin: anywhere without `driver`, the viewer
// runs in the user's program directory, prepared as on the first start from the menu.
TEST_F(StartDirTest, AnyOtherFolderLeadsToTheUsersProgramDirectory)
{
    WriteAll(working.path() + "/notes.txt", "the user's");
    const StartDir start = ChooseStartDir(working.path(), false, places);
    ASSERT_TRUE(start.ok) << start.message.toStdString();
    EXPECT_EQ(start.dir, userBase.path() + "/soramina");
    EXPECT_EQ(ReadAll(start.dir + "/driver"), "./\r\n");
    for (const QString& name : kProgramFiles)
        EXPECT_EQ(ReadAll(start.dir + "/" + name), ReadAll(installed.path() + "/program/" + name));
    EXPECT_EQ(QDir(working.path()).entryList(QDir::Files), QStringList {"notes.txt"});
}

TEST_F(StartDirTest, TheDemoRunsOnTheUsersCopyWhereverItIsStarted)
{
    WriteAll(working.path() + "/driver", "/mnt/host/DATA/\r\n");
    const StartDir start = ChooseStartDir(working.path(), true, places);
    ASSERT_TRUE(start.ok) << start.message.toStdString();
    EXPECT_EQ(start.dir, userBase.path() + "/soramina-demo");
    EXPECT_EQ(ReadAll(start.dir + "/driver"), "hostdata/\r\n");
}

TEST_F(StartDirTest, WhatCannotBePreparedIsToldInJapanese)
{
    struct Case
    {
        const char* what;
        StartPlaces places;
        QString says;
    };
    const Case cases[] = {
        {"no user folder", {installed.path(), "", {}},
            "ユーザーのアプリケーションデータのフォルダが見つかりません。"},
        {"no installed files", {installed.path() + "/gone", userBase.path(), {}},
            "ソラミナのインストールをやり直してください。"},
    };
    for (const Case& c : cases) {
        const StartDir start = ChooseStartDir(working.path(), false, c.places);
        EXPECT_FALSE(start.ok) << c.what;
        EXPECT_TRUE(start.message.startsWith("ソラミナのフォルダを用意できません。")) << c.what;
        EXPECT_TRUE(start.message.endsWith(c.says))
            << c.what << ": " << start.message.toStdString();
    }
}

// A HOME or XDG_DATA_HOME whose name is not UTF-8 (Shift_JIS bytes) would be read as another
// folder's name: the viewer refuses with one line that shows it escaped, and makes nothing.
TEST_F(StartDirTest, AUserFolderNameThatIsNotUtf8IsRefusedAndNothingIsMade)
{
    const QByteArray base = QFile::encodeName(userBase.path());
    struct Case
    {
        const char* variable;
        const char* unset;
    };
    for (const Case& c : {Case {"XDG_DATA_HOME", nullptr}, Case {"HOME", "XDG_DATA_HOME"}}) {
        SCOPED_TRACE(c.variable);
        const ChildResult child = RunInChild([&] {
            const QByteArray name = base + "/data\x83\x5c";
            setenv(c.variable, name.constData(), 1);
            if (c.unset)
                unsetenv(c.unset);
            const StartDir start = ChooseStartDir(working.path(), false, InstalledStartPlaces());
            return (start.ok ? std::string("ok") : start.message.toStdString());
        });
        ASSERT_TRUE(child.finished);
        const std::string expected = std::string(c.variable) + " のフォルダ名 "
            + userBase.path().toStdString()
            + "/data\\x83\\\\ は UTF-8 ではないため、ソラミナのフォルダを用意できません。"
              "XDG_DATA_HOME に UTF-8 の名前のフォルダを指定してください。";
        EXPECT_EQ(child.output, expected);
        EXPECT_TRUE(QDir(userBase.path()).isEmpty());
    }
}

} // namespace
} // namespace soramina
