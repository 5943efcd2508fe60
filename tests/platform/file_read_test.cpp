#include "platform/file_read.h"

#include "files_fixture.h"
#include "platform/bounded_read.h"
#include "platform/system_error_text.h"
#include "support/child_process.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace soramina {
namespace {

TEST_F(FilesTest, ReadsFilesUpToTheLimit)
{
    const FileRead read = ReadFileHead(root_ + QStringLiteral("/DATA/comtype.tbl"), 100);
    EXPECT_EQ(read.status, FileReadStatus::Ok);
    EXPECT_EQ(read.bytes, QByteArray("4"));
    EXPECT_EQ(
        ReadFileHead(root_ + QStringLiteral("/nothing"), 100).status, FileReadStatus::Missing);
    EXPECT_EQ(ReadFileHead(root_ + QStringLiteral("/nothing/deeper"), 100).status,
        FileReadStatus::Missing);
    EXPECT_EQ(ReadFileHead(QString(), 100).status, FileReadStatus::Missing);
    EXPECT_EQ(
        ReadFileHead(root_ + QChar(0) + QStringLiteral("x"), 100).status, FileReadStatus::Missing);

    // Longer than any buffer step, and longer than the limit.
    QByteArray big;
    for (int i = 0; i < 100000; ++i)
        big += char('a' + i % 26);
    WriteFile(root_ + QStringLiteral("/big"), big);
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
    for (const NotAFile kind : kNotAFileKinds) {
        SCOPED_TRACE(NameOf(kind));
        const QString path = root_ + QStringLiteral("/odd");
        QFile::remove(path);
        QDir(path).removeRecursively();
        ASSERT_TRUE(PlaceNotAFile(path, kind));
        const FileRead read = ReadFileHead(path, 1 << 20);
        EXPECT_EQ(read.status, FileReadStatus::Unreadable);
        EXPECT_EQ(read.reason, NotRegularFileText());
        EXPECT_TRUE(read.bytes.isEmpty());
    }
}

// A source of bytes as the system hands them out: in pieces of at most `piece` bytes, failing
// once `failAt` bytes were handed out (never, when negative).
struct PieceSource
{
    QByteArray content;
    qsizetype piece;
    qsizetype failAt = -1;
    qsizetype given = 0;

    qsizetype operator()(char* into, qsizetype size)
    {
        if (failAt >= 0 && given >= failAt)
            return -1;
        const qsizetype count = std::min({size, piece, content.size() - given});
        std::copy_n(content.constData() + given, count, into);
        given += count;
        return count;
    }
};

// The one read loop of both systems: what it returns is the file's start, whole up to the
// bound, whatever pieces the system hands out and whatever the size said; a failed read is
// never taken for the end of a shorter file.
TEST(ReadBounded, ReadsTheStartWholeOrNothing)
{
    QByteArray content;
    for (int i = 0; i < 20000; ++i)
        content += char('A' + i % 23);
    struct Case
    {
        const char* what;
        qsizetype sizeHint;
        qsizetype maxBytes;
        qsizetype piece;
        qsizetype failAt;
        std::optional<qsizetype> expected; // the length of the start returned
    };
    const Case cases[] = {
        {"the size as told", 20000, 1 << 20, 1 << 20, -1, 20000},
        {"one byte at a time", 20000, 1 << 20, 1, -1, 20000},
        {"a file that grew since", 100, 1 << 20, 777, -1, 20000},
        {"a file that shrank since", 50000, 1 << 20, 4096, -1, 20000},
        {"no size known", 0, 1 << 20, 1000, -1, 20000},
        {"a negative size", -5, 1 << 20, 1000, -1, 20000},
        {"cut at the bound", 20000, 4097, 1000, -1, 4097},
        {"a bound of nothing", 20000, 0, 1000, -1, 0},
        {"a read failing in the middle", 20000, 1 << 20, 1000, 8000, std::nullopt},
        {"a read failing at once", 20000, 1 << 20, 1000, 0, std::nullopt},
        {"a failure past the bound is never met", 20000, 5000, 1000, 5000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PieceSource source {content, c.piece, c.failAt};
        const std::optional<QByteArray> read = ReadBounded(
            c.sizeHint, c.maxBytes, [&](char* into, qsizetype size) { return source(into, size); });
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (read) {
            EXPECT_EQ(*read, content.left(*c.expected));
        }
    }
}

// An endless source (a device put where a file was) ends at the bound.
TEST(ReadBounded, EndsAnEndlessSourceAtTheBound)
{
    int reads = 0;
    const std::optional<QByteArray> read = ReadBounded(0, 100000, [&](char* into, qsizetype size) {
        ++reads;
        std::fill_n(into, size, '\0');
        return size;
    });
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), 100000);
    EXPECT_LT(reads, 100);
}

} // namespace
} // namespace soramina
