// What tells a host file that changed from one that did not.
#include "platform/file_identity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace soramina {
namespace {

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives the file the modification time of `like`, as a copy that keeps times does.
void SameTime(const QString& path, const QString& like)
{
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(like).constData(), &info), 0);
    const timespec times[2] = {info.st_atim, info.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST(IdentifyFile, KindsOfWhatLiesAtThePath)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("date.wek"));
    ASSERT_TRUE(Write(file, "230106\r\n"));
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("folder"))));
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0644), 0);
    ASSERT_EQ(
        ::symlink("/dev/zero", QFile::encodeName(dir.filePath(QStringLiteral("zero"))).constData()),
        0);

    const FileIdentity regular = IdentifyFile(file);
    EXPECT_EQ(regular.kind, FileIdentity::Kind::Regular);
    EXPECT_EQ(regular.size, 8);
    EXPECT_EQ(IdentifyFile(dir.filePath(QStringLiteral("DATE.WEK"))), regular);
    EXPECT_EQ(
        IdentifyFile(dir.filePath(QStringLiteral("missing"))).kind, FileIdentity::Kind::Missing);
    for (const char* other : {"folder", "fifo", "zero"})
        EXPECT_EQ(
            IdentifyFile(dir.filePath(QString::fromLatin1(other))).kind, FileIdentity::Kind::Other)
            << other;
}

// A file renamed over the name with the same size and time is another file; one rewritten in
// place with the same bytes and size has another time; one made unreadable and readable again
// (its size and times as they were) has changed too.
TEST(IdentifyFile, TellsEveryWayAHostReplacesAFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("w1004"));
    const QString next = dir.filePath(QStringLiteral("w1004.new"));
    ASSERT_TRUE(Write(file, "first"));
    ASSERT_TRUE(Write(next, "other"));
    SameTime(next, file);
    const FileIdentity before = IdentifyFile(file);
    ASSERT_EQ(
        std::rename(QFile::encodeName(next).constData(), QFile::encodeName(file).constData()), 0);
    const FileIdentity renamed = IdentifyFile(file);
    EXPECT_EQ(renamed.size, before.size);
    EXPECT_EQ(renamed.modifiedNs, before.modifiedNs);
    EXPECT_NE(renamed, before);

    const timespec past[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), past, 0), 0);
    const FileIdentity old = IdentifyFile(file);
    ASSERT_TRUE(Write(file, "other"));
    EXPECT_NE(IdentifyFile(file), old);

    const QByteArray name = QFile::encodeName(file);
    const FileIdentity readable = IdentifyFile(file);
    ASSERT_EQ(::chmod(name.constData(), 0), 0);
    const FileIdentity unreadable = IdentifyFile(file);
    EXPECT_NE(unreadable, readable);
    ASSERT_EQ(::chmod(name.constData(), 0644), 0);
    EXPECT_NE(IdentifyFile(file), unreadable);
}

} // namespace
} // namespace soramina
