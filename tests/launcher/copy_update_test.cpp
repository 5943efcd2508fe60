// How the copies in the user's folder follow the installed files from one version to the next.
#include "launcher/copy_record.h"
#include "launcher/file_bytes.h"
#include "launcher/user_dirs.h"

#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// An installed version of the program files in share/program, and the user's folder.
class Upgrade : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(share.isValid() && dataHome.isValid());
        install({{"OTG_KISU.TXT", "advice 1.0 (odd)"}, {"OTG_GUSU.TXT", "advice 1.0 (even)"},
            {"startup3.jpg", "picture 1.0"}});
    }

    void install(const QList<QPair<QString, QByteArray>>& files)
    {
        for (const auto& [name, bytes] : files)
            WriteAll(source() + "/" + name, bytes);
    }

    void prepare()
    {
        const PrepareResult result = PrepareProgramDir(source(), dir());
        ASSERT_TRUE(result.ok) << result.message.toStdString();
    }

    QString source() const { return share.path() + "/program"; }
    QString dir() const { return dataHome.path() + "/soramina"; }
    QByteArray copy(const QString& name) const { return ReadAll(dir() + "/" + name); }

    QTemporaryDir share;
    QTemporaryDir dataHome;
};

TEST_F(Upgrade, AChangedAdviceTextReachesTheUntouchedCopyAndSparesTheEditedOne)
{
    prepare();
    WriteAll(dir() + "/OTG_KISU.TXT", "my own notes on odd weeks");
    install({{"OTG_KISU.TXT", "advice 1.1 (odd)"}, {"OTG_GUSU.TXT", "advice 1.1 (even)"}});

    prepare();
    EXPECT_EQ(copy("OTG_GUSU.TXT"), "advice 1.1 (even)");
    EXPECT_EQ(copy("OTG_KISU.TXT"), "my own notes on odd weeks");
    EXPECT_EQ(copy("startup3.jpg"), "picture 1.0");
    // The record names what the folder now holds of ours, and only that.
    const CopyRecord record = ReadCopyRecord(dir());
    EXPECT_EQ(record.keys(), QStringList({"OTG_GUSU.TXT", "startup3.jpg"}));
    EXPECT_EQ(record.value("OTG_GUSU.TXT"), ContentHash("advice 1.1 (even)"));

    // The edited text stays the user's in every later version.
    install({{"OTG_KISU.TXT", "advice 1.2 (odd)"}});
    prepare();
    EXPECT_EQ(copy("OTG_KISU.TXT"), "my own notes on odd weeks");
}

TEST_F(Upgrade, ADeletedCopyComesBackInTheInstalledVersion)
{
    prepare();
    QFile::remove(dir() + "/startup3.jpg");
    install({{"startup3.jpg", "picture 1.1"}});
    prepare();
    EXPECT_EQ(copy("startup3.jpg"), "picture 1.1");
}

// A copy in another case is the same file to the viewer: an untouched one follows the installed
// file under the user's name, and gets no twin.
TEST_F(Upgrade, AnUntouchedCopyInAnotherCaseFollowsUnderItsOwnName)
{
    prepare();
    ASSERT_TRUE(QFile::rename(dir() + "/OTG_GUSU.TXT", dir() + "/otg_gusu.txt"));
    install({{"OTG_GUSU.TXT", "advice 1.1 (even)"}});
    prepare();
    EXPECT_EQ(copy("otg_gusu.txt"), "advice 1.1 (even)");
    EXPECT_FALSE(QFileInfo::exists(dir() + "/OTG_GUSU.TXT"));
}

// Copies made before there was a record, or whose record was lost: only a copy equal to the
// installed file is known to be ours; any other content may be the user's and stays.
TEST_F(Upgrade, WithoutARecordOnlyCopiesEqualToTheInstalledFilesAreTakenAsOurs)
{
    prepare();
    ASSERT_TRUE(QFile::remove(dir() + "/" + kCopyRecordName));
    WriteAll(dir() + "/OTG_KISU.TXT", "advice 0.9 (odd)");
    prepare();
    EXPECT_EQ(copy("OTG_KISU.TXT"), "advice 0.9 (odd)");
    EXPECT_EQ(ReadCopyRecord(dir()).keys(), QStringList({"OTG_GUSU.TXT", "startup3.jpg"}));

    install({{"OTG_GUSU.TXT", "advice 1.1 (even)"}});
    prepare();
    EXPECT_EQ(copy("OTG_GUSU.TXT"), "advice 1.1 (even)");
}

// A start ended between replacing a copy and recording it (the record still names the old
// version): the copy equals the installed file, so it is recorded, and later versions reach it.
TEST_F(Upgrade, ACopyReplacedButNotYetRecordedStaysOurs)
{
    prepare();
    const QByteArray oldRecord = ReadAll(dir() + "/" + kCopyRecordName);
    install({{"OTG_GUSU.TXT", "advice 1.1 (even)"}});
    prepare();
    WriteAll(dir() + "/" + kCopyRecordName, oldRecord);
    prepare();
    EXPECT_EQ(ReadCopyRecord(dir()).value("OTG_GUSU.TXT"), ContentHash("advice 1.1 (even)"));
    install({{"OTG_GUSU.TXT", "advice 1.2 (even)"}});
    prepare();
    EXPECT_EQ(copy("OTG_GUSU.TXT"), "advice 1.2 (even)");
}

// What stands in place of a copy and is not a plain file of ours is the user's: a link (even one
// to the installed file itself, or to nowhere) or a folder; nothing is written through a link.
TEST_F(Upgrade, LinksAndFoldersInPlaceOfACopyStayTheUsers)
{
    prepare();
    QTemporaryDir elsewhere;
    WriteAll(elsewhere.path() + "/mine.txt", "advice 1.0 (odd)");
    ASSERT_TRUE(QFile::remove(dir() + "/OTG_KISU.TXT"));
    ASSERT_TRUE(QFile::link(elsewhere.path() + "/mine.txt", dir() + "/OTG_KISU.TXT"));
    ASSERT_TRUE(QFile::remove(dir() + "/OTG_GUSU.TXT"));
    ASSERT_TRUE(QDir().mkpath(dir() + "/OTG_GUSU.TXT"));
    install({{"OTG_KISU.TXT", "advice 1.1 (odd)"}, {"OTG_GUSU.TXT", "advice 1.1 (even)"}});
    prepare();
    EXPECT_TRUE(QFileInfo(dir() + "/OTG_KISU.TXT").isSymLink());
    EXPECT_EQ(ReadAll(elsewhere.path() + "/mine.txt"), "advice 1.0 (odd)");
    EXPECT_TRUE(QFileInfo(dir() + "/OTG_GUSU.TXT").isDir());
}

// The record cannot be written (a full disk, here a file size limit in a child process): the
// start says so, the copy already made is whole, and the next start records it.
TEST_F(Upgrade, ARecordThatCannotBeWrittenIsReported)
{
    prepare();
    install({{"OTG_GUSU.TXT", "advice 1.1 (even)"}});
    // Every copy fits; the record (three lines of hash and name) does not.
    ChildLimits limits;
    limits.fileSizeLimit = 64;
    const ChildResult child = RunInChild(
        [&] {
            const PrepareResult result = PrepareProgramDir(source(), dir());
            return result.ok ? std::string("ok") : result.message.toStdString();
        },
        limits);
    ASSERT_TRUE(child.finished);
    EXPECT_NE(child.output.find(kCopyRecordName.toStdString() + " を書けません"), std::string::npos)
        << child.output;
    EXPECT_EQ(copy("OTG_GUSU.TXT"), "advice 1.1 (even)");
    EXPECT_EQ(ReadCopyRecord(dir()).value("OTG_GUSU.TXT"), ContentHash("advice 1.0 (even)"));
    prepare();
    EXPECT_EQ(ReadCopyRecord(dir()).value("OTG_GUSU.TXT"), ContentHash("advice 1.1 (even)"));
}

TEST(CopyRecord, ReadsWhatItWritesAndLeavesOutLinesThatAreNotOurs)
{
    const CopyRecord record {
        {"OTG_KISU.TXT", ContentHash("a")}, {"hostdata/w/1/w1004", ContentHash("b")}};
    EXPECT_EQ(CopyRecordFromBytes(CopyRecordBytes(record)), record);
    // sha256sum's own form.
    EXPECT_EQ(CopyRecordBytes({{"x", ContentHash("")}}),
        "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  x\n");
    const QByteArray hash = ContentHash("a");
    const QByteArray damaged = "garbage\n" + hash.left(63) + "  short\n" + hash.toUpper()
        + "  upper\n" + hash + " one-blank\n" + hash + "  \n" + hash + "  kept\n";
    EXPECT_EQ(CopyRecordFromBytes(damaged), CopyRecord({{"kept", hash}}));
}

} // namespace
} // namespace soramina
