#include "platform/working_dir.h"

#include "platform/escaped_text.h"
#include "support/raw_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// Each byte that is not part of a UTF-8 character is kept, and escaped text writes it as its
// number.
TEST(ShownFileName, WritesEveryByteThatIsNotUtf8AsItsNumber)
{
    const struct {
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"plain", "plain"},
        {"ソラミナ", "ソラミナ"},
        {kShiftJisFolderName, kShiftJisFolderShown},
        {"\xff\xfe", "\\xFF\\xFE"},
        {"a\xe3\x82", "a\\xE3\\x82"}, // a character cut off at the end
        {"\xc0\xaf", "\\xC0\\xAF"}, // an overlong '/'
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"}, // a surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // past U+10FFFF
        {"\xf0\x9f\x93\x88", QString::fromUtf8("\xf0\x9f\x93\x88")}, // outside the BMP
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapedText(ShownFileName(c.bytes)), c.shown) << c.bytes.toHex().toStdString();
}

TEST(WorkingDir, AFolderNamedInUtf8IsNamedByItsPath)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("ソラミナ"));
    const ScopedRawCurrentDir inside(QFile::encodeName(root.path() + "/ソラミナ"));
    ASSERT_TRUE(inside.entered());
    const WorkingDir working = CurrentWorkingDir();
    EXPECT_EQ(working.path, QDir::currentPath());
    EXPECT_EQ(working.shown, working.path);
    EXPECT_EQ(PathBelow(working.path, "out.png"), working.path + "/out.png");
}

TEST(WorkingDir, AFolderNamedInAnotherCodePageIsReachedAsDot)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("program"));
    const RenamedFolder folder(root.path() + "/program", kShiftJisFolderName);
    ASSERT_TRUE(folder.renamed());
    const ScopedRawCurrentDir inside(folder.path());
    ASSERT_TRUE(inside.entered());
    const WorkingDir working = CurrentWorkingDir();
    EXPECT_EQ(working.path, ".");
    EXPECT_EQ(working.shown, ShownFileName(QFile::encodeName(root.path()) + '/' + kShiftJisFolderName));
    EXPECT_TRUE(EscapedText(working.shown).endsWith("/" + kShiftJisFolderShown));
    // Relative names stay relative, so the system resolves them in the folder itself.
    EXPECT_EQ(PathBelow(working.path, "out.png"), "./out.png");
    EXPECT_EQ(PathBelow(working.path, "/tmp/out.png"), "/tmp/out.png");
}

// A working folder removed while the program is in it has no name: nothing is taken from it.
TEST(WorkingDir, ARemovedFolderHasNoName)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("gone"));
    const ScopedRawCurrentDir inside(QFile::encodeName(root.path() + "/gone"));
    ASSERT_TRUE(inside.entered());
    ASSERT_TRUE(QDir(root.path()).rmdir("gone"));
    const WorkingDir working = CurrentWorkingDir();
    EXPECT_EQ(working.path, QString());
}

} // namespace
} // namespace soramina
