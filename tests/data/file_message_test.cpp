/*
 * Checks how paths appear in messages. Control characters and hidden characters are escaped. Long
 * paths are cut in the middle to kShownPathLength with one ellipsis, without splitting a surrogate
 * pair. The unreadable-file message is built from a title, a reason and the shown path.
 */
#include "data/file_message.h"

#include "support/hidden_characters.h"
#include "support/qt_printers.h"

#include <QList>
#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(ShownPath, EscapesControlCharacters)
{
    EXPECT_EQ(ShownPath(QStringLiteral("/host/データ/")), QStringLiteral("/host/データ/"));
    // Control characters, DEL and the C1 character 0x9B each become a backslash, x and two
    // uppercase hex digits, while the text around them is kept.
    EXPECT_EQ(ShownPath(QStringLiteral("/a\x1b[31m/b\r\nc\td") + QChar(0) + QChar(0x7f)
                  + QChar(0x9b) + QStringLiteral("/")),
        QStringLiteral("/a\\x1B[31m/b\\x0D\\x0Ac\\x09d\\x00\\x7F\\x9B/"));
}

// A path shows escaped what EscapedText escapes.
TEST(ShownPath, EscapesWhatCanHideOrReorderText)
{
    for (const char16_t c : kHiddenCharacters) {
        const QString text = QStringLiteral("/data/") + QChar(c) + QStringLiteral("txt.exe");
        const QString expected = QStringLiteral("/data/\\u") + QString::number(int(c), 16).toUpper()
            + QStringLiteral("txt.exe");
        EXPECT_EQ(ShownPath(text), expected);
    }
}

TEST(ShownPath, ShortensLongPathsInTheMiddle)
{
    // This path is exactly kShownPathLength characters, the longest that is shown whole.
    const QString fits = QStringLiteral("/") + QString(kShownPathLength - 1, QLatin1Char('a'));
    EXPECT_EQ(ShownPath(fits), fits);

    const QString head = QStringLiteral("/head") + QString(1000, QLatin1Char('h'));
    const QString tail = QString(1000, QLatin1Char('t')) + QStringLiteral("/COMTYPE.TBL");
    // 2017 characters go in and kShownPathLength come out: the start and the end survive, and one
    // U+2026 ellipsis replaces the middle.
    const QString shown = ShownPath(head + tail);
    EXPECT_EQ(shown.size(), kShownPathLength);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/headhhh")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("ttt/COMTYPE.TBL")));
    EXPECT_EQ(shown.count(QChar(0x2026)), 1);

    // A character outside the basic plane is never cut in two.
    const QString wide = QString::fromUcs4(U"𠀋").repeated(1000);
    const QString cut = ShownPath(wide);
    EXPECT_LE(cut.size(), kShownPathLength);
    EXPECT_FALSE(cut.toUcs4().contains(0xfffd));
    // The cut holds whole surrogate pairs plus the single ellipsis. For example, a cut of 79 units
    // would hold 39 pairs and the ellipsis, 40 code points, which is 79 / 2 + 1.
    EXPECT_EQ(cut.toUcs4().size(), cut.size() / 2 + 1);
}

TEST(FileMessage, PutsTheReasonOnItsOwnLineAndShowsThePath)
{
    // Title and reason are separated by CR LF, a blank line follows, and then comes the path,
    // shown escaped.
    EXPECT_EQ(UnreadableFileMessage(QStringLiteral("株価ファイルを読み込めません。"),
                  QStringLiteral("通常のファイルではありません。"), QStringLiteral("/d/\x1b/w1004")),
        QStringLiteral("株価ファイルを読み込めません。\r\n通常のファイルではありません。\r\n\r\n"
                       "/d/\\x1B/w1004"));
}

} // namespace
} // namespace soramina
