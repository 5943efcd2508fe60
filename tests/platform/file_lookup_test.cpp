/*
 * Tests ResolveCaseInsensitive on the FilesTest tree, where every name is stored in mixed case.
 */
#include "platform/file_lookup.h"

#include "files_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// Each path component is matched against the directory's entries regardless of case. A trailing
// separator is kept.
TEST_F(FilesTest, ResolvesEachComponentWithoutRegardToCase)
{
    EXPECT_EQ(ResolveCaseInsensitive(root_ + QStringLiteral("/data/COMTYPE.TBL")),
        root_ + QStringLiteral("/Data/ComType.TBL"));
    EXPECT_EQ(ResolveCaseInsensitive(root_ + QStringLiteral("/data/w/1/W1004")),
        root_ + QStringLiteral("/Data/W/1/w1004"));
    EXPECT_EQ(
        ResolveCaseInsensitive(root_ + QStringLiteral("/DATA/")), root_ + QStringLiteral("/Data/"));
}

// A path with any component that does not exist is returned exactly as given, so "data" stays
// lowercase even though Data exists.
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

// Relative paths resolve against the current directory and come back relative. The previous
// directory is restored afterward so later tests see the old one.
TEST_F(FilesTest, ResolvesRelativePaths)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root_ + QStringLiteral("/Data")));
    EXPECT_EQ(ResolveCaseInsensitive(QStringLiteral("comtype.tbl")), QStringLiteral("ComType.TBL"));
    EXPECT_EQ(ResolveCaseInsensitive(QStringLiteral("w/1/W1004")), QStringLiteral("W/1/w1004"));
    QDir::setCurrent(previous);
}

} // namespace
} // namespace soramina
