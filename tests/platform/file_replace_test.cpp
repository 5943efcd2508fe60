/*
 * Tests ReplaceFileAtomically and MakeDirectories on the FilesTest tree. Replacing must leave
 * either the new contents whole or the old target untouched, with no stray temporary file. It must
 * write through symbolic links, keep an existing file's mode, and give a new file the umask's
 * mode. Cases that change the umask or depend on permissions run their calls through RunInChild.
 * They pass back an error string that the parent compares.
 */
#include "platform/file_replace.h"

#include "files_fixture.h"
#include "platform/system_error_text.h"
#include "support/child_process.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace soramina {
namespace {

// The new contents are shorter than the old, so an exact match shows no old tail is left. Listing
// only "driver" shows that no temporary file remains.
TEST_F(FilesTest, ReplacesAFileWhole)
{
    const QString path = root_ + QStringLiteral("/driver");
    WriteFile(path, "old contents that are longer\r\n");
    QString error;
    ASSERT_TRUE(ReplaceFileAtomically(path, "/new/\r\n", &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("/new/\r\n"));
    EXPECT_EQ(QDir(root_).entryList(QDir::Files), QStringList {QStringLiteral("driver")});
}

// The failure must report an error, keep the directory and its file, and leave Data with only its
// two original entries.
TEST_F(FilesTest, FailedReplaceLeavesTheTargetAndNoTemporaryFile)
{
    // A directory in the way cannot be replaced, not even with every right.
    const QString path = root_ + QStringLiteral("/Data/W");
    QString error;
    EXPECT_FALSE(ReplaceFileAtomically(path, "/new/\r\n", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/1/w1004")).isFile());
    EXPECT_EQ(
        QDir(root_ + QStringLiteral("/Data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList({QStringLiteral("ComType.TBL"), QStringLiteral("W")}));
}

// A link kept where `driver` was is the user's arrangement: the file it leads to is written,
// also when it does not exist yet, and the link stays.
TEST_F(FilesTest, ALinkStaysALinkEvenWhenItLeadsNowhereYet)
{
    // The first pass writes through a link that leads nowhere yet and creates the target. The
    // second replaces that target. Both times the link itself must survive.
    const QString target = root_ + QStringLiteral("/Data/driver.real");
    const QString link = root_ + QStringLiteral("/driver");
    ASSERT_TRUE(QFile::link(target, link));
    for (const QByteArray& bytes : {QByteArray("/first/\r\n"), QByteArray("/second/\r\n")}) {
        QString error;
        ASSERT_TRUE(ReplaceFileAtomically(link, bytes, &error)) << error.toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
    }
}

// A new file gets what the file creation mask leaves of rw-rw-rw-, as any new file does; a
// replaced one keeps its mode.
TEST_F(FilesTest, ANewFileTakesTheMaskAReplacedOneKeepsItsMode)
{
    const QString made = root_ + QStringLiteral("/made");
    const QString kept = root_ + QStringLiteral("/kept");
    WriteFile(kept, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0604), 0);
    // The umask is process-wide, so it is set inside the function given to RunInChild. An empty
    // output means both replacements succeeded.
    const ChildResult child = RunInChild([&] {
        ::umask(027);
        QString error;
        const bool ok = ReplaceFileAtomically(made, "new", &error)
            && ReplaceFileAtomically(kept, "new", &error);
        return ok ? std::string() : error.toStdString();
    });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.output, "");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &info), 0);
    // A new file gets 0666 with the 027 mask removed, which is 0640. The existing file keeps 0604
    // even though the mask would clear its other-read bit.
    EXPECT_EQ(info.st_mode & 07777, mode_t(0640));
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0604));
}

// The reason a folder cannot be made is the real one.
TEST_F(FilesTest, MakingFoldersTellsTheRealReason)
{
    // Making folders that already exist reports no error. A path that runs through, or ends at, a
    // regular file reports ENOTDIR.
    EXPECT_EQ(MakeDirectories(root_ + QStringLiteral("/a/b/c")), std::nullopt);
    EXPECT_TRUE(QFileInfo(root_ + QStringLiteral("/a/b/c")).isDir());
    EXPECT_EQ(MakeDirectories(root_ + QStringLiteral("/a/b")), std::nullopt);
    EXPECT_EQ(MakeDirectories(root_ + QStringLiteral("/Data/ComType.TBL/soramina")),
        SystemErrorText(ENOTDIR));
    EXPECT_EQ(
        MakeDirectories(root_ + QStringLiteral("/Data/ComType.TBL")), SystemErrorText(ENOTDIR));

    const QString locked = root_ + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    ChildLimits limits;
    // With obeyPermissions set, the 0555 mode on locked applies in the child. Making x inside it
    // fails, and that EACCES text is returned.
    limits.obeyPermissions = true;
    const ChildResult child = RunInChild(
        [&] {
            const std::optional<QString> reason = MakeDirectories(locked + QStringLiteral("/x/y"));
            return reason ? reason->toStdString() : std::string("made");
        },
        limits);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(QString::fromStdString(child.output), SystemErrorText(EACCES));
}

} // namespace
} // namespace soramina
