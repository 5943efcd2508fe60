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

TEST(EscapedText, EscapesControlCharacters)
{
    EXPECT_EQ(
        EscapedText(QStringLiteral("a\x1b[31mb\r\nc\td") + QChar(0) + QChar(0x7f) + QChar(0x9b)),
        QStringLiteral("a\\x1B[31mb\\x0D\\x0Ac\\x09d\\x00\\x7F\\x9B"));
}

} // namespace
} // namespace soramina
