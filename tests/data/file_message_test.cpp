#include "data/file_message.h"

#include "support/qt_printers.h"

#include <QList>
#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(ShownPath, EscapesControlCharacters)
{
    EXPECT_EQ(ShownPath(QStringLiteral("/host/データ/")), QStringLiteral("/host/データ/"));
    EXPECT_EQ(ShownPath(QStringLiteral("/a\x1b[31m/b\r\nc\td") + QChar(0) + QChar(0x7f)
                  + QChar(0x9b) + QStringLiteral("/")),
        QStringLiteral("/a\\x1B[31m/b\\x0D\\x0Ac\\x09d\\x00\\x7F\\x9B/"));
}

// Characters that break a line, reorder what follows them or are not seen at all, so that a name
// could pass for another: the line and paragraph separators, the bidirectional marks,
// embeddings, overrides and isolates, and every other formatting character (zero-width
// characters and joiners, the byte order mark, the soft hyphen).
TEST(ShownPath, EscapesWhatCanHideOrReorderText)
{
    const char16_t hidden[] = {0x2028, 0x2029, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066,
        0x2067, 0x2068, 0x2069, 0x200E, 0x200F, 0x061C, 0x200B, 0x200D, 0x2060, 0xFEFF, 0x00AD};
    for (const char16_t c : hidden) {
        const QString text = QStringLiteral("/data/") + QChar(c) + QStringLiteral("txt.exe");
        const QString expected = QStringLiteral("/data/\\u") + QString::number(int(c), 16).toUpper()
            + QStringLiteral("txt.exe");
        EXPECT_EQ(ShownPath(text), expected);
        EXPECT_EQ(EscapedText(text), expected);
    }
    // Outside the basic plane too: a language tag.
    EXPECT_EQ(EscapedText(QStringLiteral("a\U000E0001b")), QStringLiteral("a\\uE0001b"));
    // Visible text stays as it is, surrogate pairs whole.
    EXPECT_EQ(EscapedText(QStringLiteral("株価\U0001F600")), QStringLiteral("株価\U0001F600"));
    EXPECT_EQ(EscapedText(QStringLiteral("\x1b[2J")), QStringLiteral("\\x1B[2J"));
}

TEST(ShownPath, ShortensLongPathsInTheMiddle)
{
    const QString fits = QStringLiteral("/") + QString(kShownPathLength - 1, QLatin1Char('a'));
    EXPECT_EQ(ShownPath(fits), fits);

    const QString head = QStringLiteral("/head") + QString(1000, QLatin1Char('h'));
    const QString tail = QString(1000, QLatin1Char('t')) + QStringLiteral("/COMTYPE.TBL");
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
    EXPECT_EQ(cut.toUcs4().size(), cut.size() / 2 + 1);
}

TEST(FileMessage, PutsTheReasonOnItsOwnLineAndShowsThePath)
{
    EXPECT_EQ(UnreadableFileMessage(QStringLiteral("株価ファイルを読み込めません。"),
                  QStringLiteral("通常のファイルではありません。"), QStringLiteral("/d/\x1b/w1004")),
        QStringLiteral("株価ファイルを読み込めません。\r\n通常のファイルではありません。\r\n\r\n"
                       "/d/\\x1B/w1004"));
}

} // namespace
} // namespace soramina
