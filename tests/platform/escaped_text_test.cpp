#include "platform/escaped_text.h"

#include "support/hidden_characters.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

// The characters of kHiddenCharacters, and a format character outside the basic plane.
TEST(EscapedText, EscapesWhatCanHideOrReorderText)
{
    for (const char16_t c : kHiddenCharacters) {
        const QString text = QStringLiteral("/data/") + QChar(c) + QStringLiteral("txt.exe");
        const QString expected = QStringLiteral("/data/\\u") + QString::number(int(c), 16).toUpper()
            + QStringLiteral("txt.exe");
        EXPECT_EQ(EscapedText(text), expected);
    }
    // Outside the basic plane too: a language tag.
    EXPECT_EQ(EscapedText(QStringLiteral("a\U000E0001b")), QStringLiteral("a\\uE0001b"));
    // Visible text stays as it is, surrogate pairs whole.
    EXPECT_EQ(EscapedText(QStringLiteral("株価\U0001F600")), QStringLiteral("株価\U0001F600"));
    EXPECT_EQ(EscapedText(QStringLiteral("\x1b[2J")), QStringLiteral("\\x1B[2J"));
}

// Characters a terminal shows as nothing or as a blank, though they are none.
TEST(EscapedText, EscapesWhatShowsAsNothing)
{
    for (const char32_t c : {0x034F, 0x115F, 0x1160, 0x3164, 0xFFA0, 0xFE0F, 0xE0100, 0x2800}) {
        const QString text = QStringLiteral("a") + QString::fromUcs4(&c, 1) + QStringLiteral("b");
        EXPECT_EQ(EscapedText(text),
            QStringLiteral("a\\u") + QString::number(c, 16).toUpper() + QStringLiteral("b"));
    }
}

// A backslash is written as two, so that the text "\x1B" and ESC read differently; a byte kept
// of a name that is not UTF-8 is written as its number, another lone surrogate as its code.
TEST(EscapedText, TellsABackslashFromAnEscape)
{
    EXPECT_EQ(EscapedText(QStringLiteral("a\\x1Bb")), QStringLiteral("a\\\\x1Bb"));
    EXPECT_EQ(EscapedText(QStringLiteral("a\x1B" "b")), QStringLiteral("a\\x1Bb"));
    EXPECT_EQ(EscapedControls(QStringLiteral("a\\x1Bb\x1B")), QStringLiteral("a\\x1Bb\\x1B"));
    EXPECT_EQ(EscapedText(QString(QChar(0xDC83))), QStringLiteral("\\x83"));
    EXPECT_EQ(EscapedText(QString(QChar(0xD800))), QStringLiteral("\\uD800"));
    EXPECT_EQ(EscapedBytes("a\x83\x5c"), QStringLiteral("a\\x83\\\\"));
}

TEST(EscapedText, EscapesControlCharacters)
{
    EXPECT_EQ(
        EscapedText(QStringLiteral("a\x1b[31mb\r\nc\td") + QChar(0) + QChar(0x7f) + QChar(0x9b)),
        QStringLiteral("a\\x1B[31mb\\x0D\\x0Ac\\x09d\\x00\\x7F\\x9B"));
}

} // namespace
} // namespace soramina
