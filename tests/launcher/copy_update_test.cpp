// How the copies in the user's folder follow the installed files from one version to the next.
#include "launcher/copy_record.h"
#include "launcher/file_bytes.h"
#include "launcher/own_folder.h"
#include "launcher/user_dirs.h"

#include "support/child_process.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    static CopyRecord RecordIn(const QString& dir)
    {
        return CopyRecordFromBytes(ReadAll(dir + "/" + kCopyRecordName));
    }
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
    const CopyRecord record = RecordIn(dir());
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
    EXPECT_EQ(RecordIn(dir()).keys(), QStringList({"OTG_GUSU.TXT", "startup3.jpg"}));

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
    EXPECT_EQ(RecordIn(dir()).value("OTG_GUSU.TXT"), ContentHash("advice 1.1 (even)"));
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
// start goes on with one line for the terminal, the copy already made is whole, and the next
// start records it.
TEST_F(Upgrade, ARecordThatCannotBeWrittenKeepsTheStartGoing)
{
    prepare();
    install({{"OTG_GUSU.TXT", "advice 1.1 (even)"}});
    // Every copy fits; the record (three lines of hash and name) does not.
    ChildLimits limits;
    limits.fileSizeLimit = 64;
    const ChildResult child = RunInChild(
        [&] {
            const PrepareResult result = PrepareProgramDir(source(), dir());
            return (result.ok ? std::string("ok ") : result.message.toStdString())
                + result.notes.join(' ').toStdString();
        },
        limits);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.output.rfind("ok ", 0), 0u) << child.output;
    EXPECT_NE(child.output.find(kCopyRecordName.toStdString() + " を書けません"), std::string::npos)
        << child.output;
    EXPECT_EQ(copy("OTG_GUSU.TXT"), "advice 1.1 (even)");
    EXPECT_EQ(RecordIn(dir()).value("OTG_GUSU.TXT"), ContentHash("advice 1.0 (even)"));
    prepare();
    EXPECT_EQ(RecordIn(dir()).value("OTG_GUSU.TXT"), ContentHash("advice 1.1 (even)"));
}

// A copy that cannot be brought up to date (here a file size limit) does not keep the viewer
// from starting: it starts with the copy it has, which a later start updates.
TEST_F(Upgrade, ACopyThatCannotBeUpdatedKeepsTheStartGoing)
{
    prepare();
    install({{"startup3.jpg", QByteArray(4096, 'p')}});
    ChildLimits limits;
    limits.fileSizeLimit = 1024;
    const ChildResult child = RunInChild(
        [&] {
            const PrepareResult result = PrepareProgramDir(source(), dir());
            return (result.ok ? std::string("ok ") : result.message.toStdString())
                + result.notes.join(' ').toStdString();
        },
        limits);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.output.rfind("ok ", 0), 0u) << child.output;
    EXPECT_NE(child.output.find("startup3.jpg を新しい版にできません"), std::string::npos)
        << child.output;
    EXPECT_EQ(copy("startup3.jpg"), "picture 1.0");
    EXPECT_EQ(QDir(dir()).entryList(QDir::Hidden | QDir::Files).filter(".soramina-").size(), 1)
        << "only the record";
    prepare();
    EXPECT_EQ(copy("startup3.jpg"), QByteArray(4096, 'p'));
}

// A record that cannot be read as written (another system's line ends, a byte order mark,
// damaged lines, names that are not UTF-8) is rebuilt: what can be read of it still counts, the
// copies equal to the installed files are recorded anew, and untouched copies follow the
// upgrade.
TEST_F(Upgrade, ARecordThatCannotBeReadHeals)
{
    struct Case
    {
        const char* what;
        std::function<QByteArray(const QByteArray&)> spoil;
    };
    const Case cases[] = {
        {"CRLF", [](QByteArray b) { return b.replace("\n", "\r\n"); }},
        {"byte order mark and CRLF",
            [](QByteArray b) { return "\xEF\xBB\xBF" + b.replace("\n", "\r\n"); }},
        {"damaged lines and a name that is not UTF-8",
            [](const QByteArray& b) {
                return "\x00\x01 garbage\n" + b + ContentHash("x") + "  caf\xE9.txt\n"
                    + ContentHash("y").left(20);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir()).removeRecursively();
        install({{"OTG_GUSU.TXT", "advice 1.0 (even)"}});
        prepare();
        const QByteArray clean = ReadAll(dir() + "/" + kCopyRecordName);
        WriteAll(dir() + "/" + kCopyRecordName, c.spoil(clean));
        install({{"OTG_GUSU.TXT", "advice 1.1 (even)"}});
        prepare();
        EXPECT_EQ(copy("OTG_GUSU.TXT"), "advice 1.1 (even)");
        EXPECT_EQ(RecordIn(dir()).value("OTG_GUSU.TXT"), ContentHash("advice 1.1 (even)"));
        EXPECT_EQ(ReadAll(dir() + "/" + kCopyRecordName), CopyRecordBytes(RecordIn(dir())));
    }
}

// What stands where the record should be and is not a file of ours is the user's: a link (to a
// diary elsewhere, to nowhere, to a folder), a folder, a FIFO, a file no one may read (root
// reads it all the same). The start goes on and still brings back a deleted copy, nothing is
// written through the link, and no record is kept in place of what the user has.
TEST_F(Upgrade, WhatStandsInPlaceOfTheRecordStopsNothing)
{
    QTemporaryDir elsewhere;
    const QString diary = elsewhere.path() + "/diary.txt";
    const QString record = dir() + "/" + kCopyRecordName;
    struct Case
    {
        const char* what;
        std::function<bool()> place;
    };
    const Case cases[] = {
        {"link to a diary", [&] { return QFile::link(diary, record); }},
        {"link to nowhere", [&] { return QFile::link(elsewhere.path() + "/none/record", record); }},
        {"link to a folder", [&] { return QFile::link(elsewhere.path(), record); }},
        {"folder", [&] { return QDir().mkpath(record); }},
        {"FIFO", [&] { return mkfifo(QFile::encodeName(record).constData(), 0644) == 0; }},
        {"mode 000",
            [&] {
                WriteAll(record, "");
                return QFile::setPermissions(record, {});
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir()).removeRecursively();
        WriteAll(diary, "Dear diary");
        prepare();
        QFile::remove(record);
        ASSERT_TRUE(c.place());
        QFile::remove(dir() + "/startup3.jpg");
        prepare();
        EXPECT_EQ(copy("startup3.jpg"), "picture 1.0");
        EXPECT_EQ(ReadAll(diary), "Dear diary");
        EXPECT_EQ(QDir(elsewhere.path())
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList {"diary.txt"});
        // chmod follows a link: only the record's own mode is given back.
        if (!QFileInfo(record).isSymLink())
            QFile::setPermissions(record, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// The prepared folder itself as a link (to a folder or a file elsewhere) is the user's: nothing
// is written into what it leads to.
TEST_F(Upgrade, APreparedFolderThatIsALinkIsNeverWrittenThrough)
{
    QTemporaryDir elsewhere;
    WriteAll(elsewhere.path() + "/file", "the user's");
    for (const QString& target : {elsewhere.path(), elsewhere.path() + "/file"}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(dir());
        ASSERT_TRUE(QFile::link(target, dir()));
        const PrepareResult result = PrepareProgramDir(source(), dir());
        EXPECT_TRUE(result.ok) << result.message.toStdString();
        EXPECT_EQ(
            QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"file"});
        EXPECT_EQ(ReadAll(elsewhere.path() + "/file"), "the user's");
    }
}

// A second process puts links in place of the record and of a copy, again and again, while
// starts bring the copies up to date: whatever the moment, nothing the links lead to is written,
// and every start goes on.
TEST_F(Upgrade, LinksSwappedInDuringAStartAreNeverFollowed)
{
    QTemporaryDir elsewhere;
    const QString diary = elsewhere.path() + "/diary.txt";
    WriteAll(diary, "Dear diary");
    prepare();
    // Made before the fork: the child calls the system only.
    const QByteArray target = QFile::encodeName(diary);
    QList<QPair<QByteArray, QByteArray>> swaps;
    for (const QString& name : {kCopyRecordName, QStringLiteral("OTG_GUSU.TXT")})
        swaps.append(
            {QFile::encodeName(dir() + "/.swap-" + name), QFile::encodeName(dir() + "/" + name)});
    const pid_t swapper = fork();
    ASSERT_GE(swapper, 0);
    if (swapper == 0) {
        for (;;) {
            for (const auto& [link, at] : swaps) {
                unlink(link.constData());
                if (symlink(target.constData(), link.constData()) == 0)
                    rename(link.constData(), at.constData());
            }
        }
    }
    for (int round = 0; round < 200; ++round) {
        install({{"OTG_GUSU.TXT", "advice 1." + QByteArray::number(round) + " (even)"}});
        const PrepareResult result = PrepareProgramDir(source(), dir());
        EXPECT_TRUE(result.ok) << result.message.toStdString();
        // Now and then the link goes, so that the copy is ours again to update.
        QFile::remove(dir() + "/OTG_GUSU.TXT");
    }
    kill(swapper, SIGKILL);
    waitpid(swapper, nullptr, 0);
    EXPECT_EQ(ReadAll(diary), "Dear diary");
    EXPECT_EQ(
        QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"diary.txt"});
}

// A start ended while it wrote (killed between making a temporary file and renaming it) leaves
// .soramina-XXXXXX beside the copies: a later start removes its own leftovers, and only those:
// not the fresh one of a second start running meanwhile, nor the user's files or links.
TEST_F(Upgrade, ALaterStartRemovesLeftoversOfOneCutShort)
{
    prepare();
    QTemporaryDir elsewhere;
    for (const QString& name : {dir() + "/.soramina-Ab12Cd", dir() + "/.soramina-Ef34Gh"})
        WriteAll(name, "half");
    QFile old(dir() + "/.soramina-Ab12Cd");
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-kLeftoverAgeSeconds - 60),
        QFileDevice::FileModificationTime));
    old.close();
    WriteAll(dir() + "/.soramina-notes.txt", "the user's");
    ASSERT_TRUE(QFile::link(elsewhere.path() + "/x", dir() + "/.soramina-Zz99Yy"));
    prepare();
    EXPECT_FALSE(QFileInfo::exists(dir() + "/.soramina-Ab12Cd"));
    EXPECT_EQ(ReadAll(dir() + "/.soramina-Ef34Gh"), "half");
    EXPECT_EQ(ReadAll(dir() + "/.soramina-notes.txt"), "the user's");
    EXPECT_TRUE(QFileInfo(dir() + "/.soramina-Zz99Yy").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(dir() + "/" + kCopyRecordName));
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
        + "  upper\n" + hash + " one-blank\n" + hash + "  \n" + hash + "  kept\n" + hash
        + "  not-utf8-\xFF\n" + hash + "  crlf\r\n";
    EXPECT_EQ(CopyRecordFromBytes(damaged), CopyRecord({{"kept", hash}, {"crlf", hash}}));
}

} // namespace
} // namespace soramina
