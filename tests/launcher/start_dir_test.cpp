// Where the viewer runs, however it was started.
#include "launcher/start_dir.h"
#include "launcher/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace soramina {
namespace {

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
        places = {installed.path(), userBase.path()};
        // The demo installation as the package holds it.
        ASSERT_TRUE(QFile::link(demo, installed.path() + "/demo"));
    }

    QTemporaryDir installed;
    QTemporaryDir userBase;
    QTemporaryDir working;
    StartPlaces places;
};

TEST_F(StartDirTest, AFolderWithDriverIsAProgramDirectoryOfItsOwn)
{
    for (const char* name : {"driver", "DRIVER"}) {
        QTemporaryDir here;
        WriteAll(here.path() + "/" + name, "/mnt/host/DATA/\r\n");
        const StartDir start = ChooseStartDir(here.path(), false, places);
        ASSERT_TRUE(start.ok) << start.message.toStdString();
        EXPECT_EQ(start.dir, here.path()) << name;
    }
    // A link named driver that leads nowhere is the user's too: the viewer tells them so there.
    ASSERT_TRUE(QFile::link(working.path() + "/nowhere", working.path() + "/driver"));
    EXPECT_EQ(ChooseStartDir(working.path(), false, places).dir, working.path());
    EXPECT_TRUE(QDir(userBase.path()).isEmpty());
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
        {"no user folder", {installed.path(), ""},
            "ユーザーのアプリケーションデータのフォルダが見つかりません。"},
        {"no installed files", {installed.path() + "/gone", userBase.path()},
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

} // namespace
} // namespace soramina
