/*
 * Checks the CP932 codec against the expected table. Bytes that form no character decode to one
 * U+001A each. Characters with no code encode to one fixed replacement pair and clear the ok flag.
 * The free DecodeCp932 and the Cp932Decoder object must agree on every case. The field reader must
 * keep a trailing mark too.
 */
#include "platform/cp932.h"
#include "platform/sjis_fields.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

// One decoding case: the name shown by SCOPED_TRACE, the input bytes and the text expected back.
struct DecodeCase
{
    const char* name;
    QByteArray bytes;
    QString text;
};

// The places where a CP932 table can go wrong: Windows' own control codes, pairs that name no
// character, a lead byte without its second byte, and the bytes that are no character at all.
TEST(Cp932, DecodesAsWindowsTableDoes)
{
    // The lead-byte cases show that a byte which cannot complete a pair is not swallowed. It comes
    // back as itself after the mark, as the space, newline and U+007F do.
    const DecodeCase cases[] = {
        {"ASCII with the backslash and tilde codes", "a\\~", QStringLiteral("a\\~")},
        {"control codes keep their values", QByteArray("\x1a\x1c\x7f", 3),
            QStringLiteral("\u001A\u001C\u007F")},
        {"half-width katakana", "\xa1\xdf", QStringLiteral("｡ﾟ")},
        {"NEC and IBM extensions", "\x87\x40\xfa\x40\xed\x40", QStringLiteral("①ⅰ纊")},
        {"user-defined area", "\xf0\x40", QStringLiteral("\uE000")},
        {"pair naming no character", "\x85\x40z", QStringLiteral("\u001Az")},
        {"lead byte before a non-second byte", "\x81 \x81\x0a", QStringLiteral("\u001A \u001A\n")},
        {"lead byte before a control code", "\x81\x7f", QStringLiteral("\u001A\u007F")},
        {"lead byte at the end", "ab\x81", QStringLiteral("ab\u001A")},
        {"bytes that are no character", "\x80\xa0\xfd\xfe\xff", QStringLiteral("\u001A\u001A\u001A\u001A\u001A")},
    };
    // Each case runs through a fresh decoder as well as the free function, so neither can depend
    // on earlier input.
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeCp932(c.bytes), c.text);
        Cp932Decoder decoder;
        EXPECT_EQ(decoder.decode(c.bytes), c.text);
    }
}

// Each call decodes its own bytes alone, so the two single bytes come back as one mark each and no
// state passes from the first call to the second.
TEST(Cp932, DecoderCarriesNothingFromOneTextToTheNext)
{
    Cp932Decoder decoder;
    EXPECT_EQ(decoder.decode("\x91"), QStringLiteral("\u001A"));
    EXPECT_EQ(decoder.decode("\x8a"), QStringLiteral("\u001A"));
}

// The comma still ends the field rather than being taken as a second byte, and the unfinished byte
// before it stays visible as a mark.
TEST(Cp932, FieldEndingInALeadByteKeepsAMark)
{
    SjisFieldReader reader(QByteArray("ab\x81,c"));
    QString field;
    ASSERT_TRUE(reader.next(field));
    EXPECT_EQ(field, QStringLiteral("ab\u001A"));
}

// The ok member is the value EncodeCp932 is expected to leave in its flag.
struct EncodeCase
{
    const char* name;
    QString text;
    QByteArray bytes;
    bool ok;
};

TEST(Cp932, EncodesAsWindowsTableDoes)
{
    // The last case is one character written as a surrogate pair, and it yields a single
    // replacement pair for both code units.
    const EncodeCase cases[] = {
        {"control codes keep their values", QStringLiteral("\u001A\u001C\u007F"),
            QByteArray("\x1a\x1c\x7f", 3), true},
        {"characters with two codes take Windows' choice", QStringLiteral("≒￢ⅰ纊"),
            "\x81\xe0\x81\xca\xfa\x40\xfa\x5c", true},
        {"no best fit for the yen sign", QStringLiteral("a\u00A5b"), "a\xfc\xfc" "b", false},
        {"no code for the private-use U+F86F", QStringLiteral("a\uF86Fb"), "a\xfc\xfc" "b", false},
        {"a lone high surrogate", QString(QChar(0xD800)), "\xfc\xfc", false},
        {"a lone low surrogate", QString(QChar(0xDC00)) + 'a', "\xfc\xfc" "a", false},
        {"a character beyond the BMP", QString::fromUcs4(U"\U0001F600"), "\xfc\xfc", false},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag starts as the opposite of the expected value, so the check proves that
        // EncodeCp932 writes it in both directions.
        bool ok = !c.ok;
        EXPECT_EQ(EncodeCp932(c.text, &ok), c.bytes);
        EXPECT_EQ(ok, c.ok);
    }
}

} // namespace
} // namespace soramina
