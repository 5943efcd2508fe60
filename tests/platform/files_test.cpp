/*
 * Tests the platform file helpers against a fresh temporary tree: case-insensitive path
 * resolution, bounded reads of a file's head, Japanese texts for system error numbers, replacing a
 * file whole, and making folders. Before each test the FilesTest fixture builds Data/W/1/w1004 and
 * Data/ComType.TBL under a QTemporaryDir. Every path a test resolves or reads is spelled against
 * that mixed-case layout, and the tree goes away with the fixture. Tests that change the umask or
 * need permissions to take effect run the call in a child through RunInChild and compare the
 * string the child returns.
 */
#include "platform/files.h"
#include "support/child_process.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace soramina {
namespace {

// Writes bytes to path, replacing what is there. An ASSERT_TRUE inside a void helper only returns
// from the helper, so a failed open skips the write while the calling test goes on with the
// failure recorded.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class FilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stopping here when the temporary directory could not be made keeps the files below from
        // being written against an empty root.
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path();
        // mkpath makes Data, Data/W and Data/W/1 in one call. The mixed case of these names is
        // what the resolution tests look up under other spellings.
        ASSERT_TRUE(QDir(root_).mkpath(QStringLiteral("Data/W/1")));
        WriteFile(root_ + QStringLiteral("/Data/W/1/w1004"), "x");
        WriteFile(root_ + QStringLiteral("/Data/ComType.TBL"), "4");
    }

    QTemporaryDir dir_;
    QString root_;
};

// Each component is matched on its own and replaced by the name on disk. A trailing separator is
// kept, so /DATA/ comes back as /Data/.
TEST_F(FilesTest, ResolvesEachComponentWithoutRegardToCase)
{
    EXPECT_EQ(ResolveCaseInsensitive(root_ + QStringLiteral("/data/COMTYPE.TBL")),
        root_ + QStringLiteral("/Data/ComType.TBL"));
    EXPECT_EQ(ResolveCaseInsensitive(root_ + QStringLiteral("/data/w/1/W1004")),
        root_ + QStringLiteral("/Data/W/1/w1004"));
    EXPECT_EQ(
        ResolveCaseInsensitive(root_ + QStringLiteral("/DATA/")), root_ + QStringLiteral("/Data/"));
}

// An exact path comes back unchanged. A path with a component that matches at no case, here w/2,
// is returned exactly as given, with even its matching data part left in lower case.
TEST_F(FilesTest, KeepsExactNamesAndUnmatchedPaths)
{
    const QString exact = root_ + QStringLiteral("/Data/ComType.TBL");
    EXPECT_EQ(ResolveCaseInsensitive(exact), exact);
    const QString missing = root_ + QStringLiteral("/data/w/2/w2001");
    EXPECT_EQ(ResolveCaseInsensitive(missing), missing);
    // Without the separator the prefix joins the file name, which then does not exist.
    const QString joined = root_ + QStringLiteral("/DataCOMTYPE.TBL");
    EXPECT_EQ(ResolveCaseInsensitive(joined), joined);
}

TEST_F(FilesTest, ResolvesRelativePaths)
{
    // The working directory is process-wide, so it is saved here and put back at the end. A
    // failing EXPECT does not return early, so the restore still runs.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root_ + QStringLiteral("/Data")));
    // A relative path is resolved against the current directory and comes back still relative,
    // with only its spelling changed.
    EXPECT_EQ(ResolveCaseInsensitive(QStringLiteral("comtype.tbl")), QStringLiteral("ComType.TBL"));
    EXPECT_EQ(ResolveCaseInsensitive(QStringLiteral("w/1/W1004")), QStringLiteral("W/1/w1004"));
    QDir::setCurrent(previous);
}

TEST_F(FilesTest, ReadsFilesUpToTheLimit)
{
    // The name is misspelt in case, so the read goes through the same case-insensitive resolution.
    const FileRead read = ReadFileHead(root_ + QStringLiteral("/DATA/comtype.tbl"), 100);
    EXPECT_EQ(read.status, FileReadStatus::Ok);
    EXPECT_EQ(read.bytes, QByteArray("4"));
    // A missing file, a path through a missing folder, an empty path and a path with an embedded
    // NUL all report Missing.
    EXPECT_EQ(ReadFileHead(root_ + QStringLiteral("/nothing"), 100).status, FileReadStatus::Missing);
    EXPECT_EQ(ReadFileHead(root_ + QStringLiteral("/nothing/deeper"), 100).status,
        FileReadStatus::Missing);
    EXPECT_EQ(ReadFileHead(QString(), 100).status, FileReadStatus::Missing);
    EXPECT_EQ(ReadFileHead(root_ + QChar(0) + QStringLiteral("x"), 100).status,
        FileReadStatus::Missing);

    // Longer than any buffer step, and longer than the limit.
    QByteArray big;
    // The bytes cycle through a to z, so a read cut at the wrong offset gives different contents,
    // not just a different length.
    for (int i = 0; i < 100000; ++i)
        big += char('a' + i % 26);
    WriteFile(root_ + QStringLiteral("/big"), big);
    // The limits are zero, one byte, 4096, one short of the size, the exact size and 1 MiB. Each
    // result must equal the first limit bytes, and big.left gives all 100000 bytes when the limit
    // is past the end.
    for (const qsizetype limit : {qsizetype(0), qsizetype(1), qsizetype(4096), qsizetype(99999),
             qsizetype(100000), qsizetype(1) << 20}) {
        SCOPED_TRACE(limit);
        const FileRead head = ReadFileHead(root_ + QStringLiteral("/big"), limit);
        EXPECT_EQ(head.status, FileReadStatus::Ok);
        EXPECT_EQ(head.bytes, big.left(limit));
    }
}

TEST_F(FilesTest, WhatIsNotAFileIsUnreadable)
{
    // Each kind of entry that is not a file goes in turn at the same path, after whatever the
    // previous round left there has been removed, whether file or folder.
    for (const NotAFile kind : kNotAFileKinds) {
        SCOPED_TRACE(NameOf(kind));
        const QString path = root_ + QStringLiteral("/odd");
        QFile::remove(path);
        QDir(path).removeRecursively();
        ASSERT_TRUE(PlaceNotAFile(path, kind));
        // The large limit makes sure Unreadable comes from the kind of entry and not from the
        // size. No bytes may come back with it.
        const FileRead read = ReadFileHead(path, 1 << 20);
        EXPECT_EQ(read.status, FileReadStatus::Unreadable);
        EXPECT_EQ(read.reason, NotRegularFileText());
        EXPECT_TRUE(read.bytes.isEmpty());
    }
}

TEST(SystemErrorText, TellsTheCommonErrorsInJapanese)
{
    // The last case expects the general text that carries the error number instead of a
    // description.
    const std::pair<int, const char*> cases[] = {
        {EACCES, "アクセスする権限がありません。"},
        {EPERM, "アクセスする権限がありません。"},
        {ENOSPC, "ディスクの空き容量が足りません。"},
        {EDQUOT, "ディスクの空き容量が足りません。"},
        {EROFS, "読み取り専用のディスクです。"},
        {EFBIG, "ファイルが大きすぎます。"},
        {EIO, "ディスクの読み書きでエラーが起きました。"},
        {EISDIR, "ファイルではなくフォルダです。"},
        {ENAMETOOLONG, "パスが長すぎます。"},
        {EPIPE, "書き込み先が閉じられました。"},
        {EBADF, "書き込み先が開かれていません。"},
        {EPROTO, "システムエラーが起きました（エラー番号 71）。"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(SystemErrorText(number), QString::fromUtf8(text)) << number;
}

TEST_F(FilesTest, ReplacesAFileWhole)
{
    const QString path = root_ + QStringLiteral("/driver");
    // The old contents are longer than the new ones, so writing in place without truncating would
    // leave a tail behind.
    WriteFile(path, "old contents that are longer\r\n");
    QString error;
    ASSERT_TRUE(ReplaceFileAtomically(path, "/new/\r\n", &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("/new/\r\n"));
    // Only driver may remain among the root's files, which shows the replacement left no temporary
    // file beside it.
    EXPECT_EQ(QDir(root_).entryList(QDir::Files), QStringList {QStringLiteral("driver")});
}

TEST_F(FilesTest, FailedReplaceLeavesTheTargetAndNoTemporaryFile)
{
    // A directory in the way cannot be replaced, not even with every right.
    const QString path = root_ + QStringLiteral("/Data/W");
    QString error;
    // The target is a folder with contents, so the call must fail and fill in error. Data must
    // still hold only its two entries, with nothing new such as a temporary file.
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
    const QString target = root_ + QStringLiteral("/Data/driver.real");
    const QString link = root_ + QStringLiteral("/driver");
    // The link points at a file that does not exist yet, so the first round creates the target and
    // the second replaces it. After each round the path must still be a link with the same target.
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
    // 0604 differs from what the child's umask of 027 would give a new file, so finding it
    // afterwards shows the mode was carried over from the old file.
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0604), 0);
    // The umask is process-wide, so it is changed only in a child. The child returns an empty
    // string on success and the error text otherwise.
    const ChildResult child = RunInChild([&] {
        ::umask(027);
        QString error;
        const bool ok = ReplaceFileAtomically(made, "new", &error)
            && ReplaceFileAtomically(kept, "new", &error);
        return ok ? std::string() : error.toStdString();
    });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.output, "");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &info), 0);
    // rw-rw-rw- is 0666, and clearing the 027 bits leaves 0640.
    EXPECT_EQ(info.st_mode & 07777, mode_t(0640));
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0604));
}

// The reason a folder cannot be made is the real one.
TEST_F(FilesTest, MakingFoldersTellsTheRealReason)
{
    // nullopt means success, and three levels are made in one call.
    EXPECT_EQ(MakeDirectories(root_ + QStringLiteral("/a/b/c")), std::nullopt);
    EXPECT_TRUE(QFileInfo(root_ + QStringLiteral("/a/b/c")).isDir());
    // Asking again for folders that already exist still succeeds.
    EXPECT_EQ(MakeDirectories(root_ + QStringLiteral("/a/b")), std::nullopt);
    // A regular file in the way, whether as a parent or as the last part, gives the ENOTDIR text.
    EXPECT_EQ(MakeDirectories(root_ + QStringLiteral("/Data/ComType.TBL/soramina")),
        SystemErrorText(ENOTDIR));
    EXPECT_EQ(
        MakeDirectories(root_ + QStringLiteral("/Data/ComType.TBL")), SystemErrorText(ENOTDIR));

    const QString locked = root_ + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    // 0555 removes write permission from the folder. The child runs with obeyPermissions set, and
    // the reason it reports for making x/y inside must be the EACCES text.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    ChildLimits limits;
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
