#include "platform/files.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace soramina {
namespace {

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
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path();
        ASSERT_TRUE(QDir(root_).mkpath(QStringLiteral("Data/W/1")));
        WriteFile(root_ + QStringLiteral("/Data/W/1/w1004"), "x");
        WriteFile(root_ + QStringLiteral("/Data/ComType.TBL"), "4");
    }

    QTemporaryDir dir_;
    QString root_;
};

TEST_F(FilesTest, ResolvesEachComponentWithoutRegardToCase)
{
    EXPECT_EQ(ResolveCaseInsensitive(root_ + QStringLiteral("/data/COMTYPE.TBL")),
        root_ + QStringLiteral("/Data/ComType.TBL"));
    EXPECT_EQ(ResolveCaseInsensitive(root_ + QStringLiteral("/data/w/1/W1004")),
        root_ + QStringLiteral("/Data/W/1/w1004"));
    EXPECT_EQ(
        ResolveCaseInsensitive(root_ + QStringLiteral("/DATA/")), root_ + QStringLiteral("/Data/"));
}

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
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root_ + QStringLiteral("/Data")));
    EXPECT_EQ(ResolveCaseInsensitive(QStringLiteral("comtype.tbl")), QStringLiteral("ComType.TBL"));
    EXPECT_EQ(ResolveCaseInsensitive(QStringLiteral("w/1/W1004")), QStringLiteral("W/1/w1004"));
    QDir::setCurrent(previous);
}

TEST_F(FilesTest, ReadsWholeFiles)
{
    EXPECT_EQ(ReadWholeFile(root_ + QStringLiteral("/DATA/comtype.tbl")), QByteArray("4"));
    EXPECT_FALSE(ReadWholeFile(root_ + QStringLiteral("/nothing")).has_value());
}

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

} // namespace
} // namespace soramina
