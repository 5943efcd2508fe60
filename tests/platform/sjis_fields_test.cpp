/*
 * Checks SjisFieldReader, which splits CP932 bytes into fields at commas and line ends and decodes
 * each field, together with the CP932 encode and decode helpers. AllFields drains a reader with
 * next until it returns false and then requires atEnd, so every case also checks that nothing was
 * left unread. skip is checked against next: skipping n fields must land where the next call after
 * n reads would.
 */
#include "platform/sjis_fields.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace soramina {
namespace {

QStringList AllFields(const QByteArray& bytes)
{
    SjisFieldReader reader(bytes);
    QStringList fields;
    QString field;
    while (reader.next(field))
        fields << field;
    EXPECT_TRUE(reader.atEnd());
    return fields;
}

struct FieldCase
{
    const char* name;
    QByteArray bytes;
    QStringList fields;
};

TEST(SjisFieldReader, SplitsFields)
{
    // A blank line gives one empty field, and a comma just before a line end gives an empty field
    // after it, while empty input gives none. CR, LF and CR LF each end a line.
    const FieldCase cases[] = {
        {"empty file", "", {}},
        {"one line", "/host/data/\r\n", {"/host/data/"}},
        {"no final line break", "/host/data/", {"/host/data/"}},
        {"stops at a comma", "D:/HOST/DATA/,x\r\n", {"D:/HOST/DATA/", "x"}},
        {"leading blanks dropped, trailing kept", "  \tab  ,  cd \r\n", {"ab  ", "cd "}},
        {"quoted field keeps its comma", "\"a,b\",c\r\n", {"a,b", "c"}},
        {"text after the closing quote skipped", "\"ab\"xy,c\r\n", {"ab", "c"}},
        {"quoted field keeps line breaks", "\"a\r\nb\"\r\nc", {"a\r\nb", "c"}},
        {"unclosed quote runs to the end", "\"abc", {"abc"}},
        {"blank line is an empty field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"LF and CR line ends", "a\nb\rc", {"a", "b", "c"}},
        {"comma before line end", "a,\r\nb", {"a", "", "b"}},
        {"blanks only", "   \r\n", {""}},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AllFields(c.bytes), c.fields);
    }
}

TEST(SjisFieldReader, DecodesCp932)
{
    // "相場" and the half-width katakana "ｿﾗ" in CP932, then a wave dash of the Windows table.
    const QByteArray bytes("\x91\x8a\x8f\xea,\xbf\xd7,\x81\x60\r\n");
    EXPECT_EQ(AllFields(bytes),
        QStringList({QStringLiteral("相場"), QStringLiteral("ｿﾗ"), QStringLiteral("～")}));
}

TEST(SjisFieldReader, SecondByteOfADoubleByteCharacterIsNoDelimiter)
{
    // "表" is 0x95 0x5C: its second byte is the backslash code, not a separator.
    EXPECT_EQ(AllFields(QByteArray("\x95\x5c,a")), QStringList({QStringLiteral("表"), "a"}));
}

TEST(Cp932, EncodesAndRefusesWhatItCannotHold)
{
    // EncodeCp932 reports through ok whether every character could be encoded.
    bool ok = false;
    EXPECT_EQ(EncodeCp932(QStringLiteral("ソラミナ～－"), &ok),
        QByteArray("\x83\x5c\x83\x89\x83\x7e\x83\x69\x81\x60\x81\x7c"));
    EXPECT_TRUE(ok);
    // This text holds a character the encoder cannot represent, so ok must turn false.
    EncodeCp932(QStringLiteral("a\u301Cb"), &ok);
    EXPECT_FALSE(ok);
    // Without an ok pointer the encoder still works, and the round trip must give the text back
    // unchanged.
    EXPECT_EQ(DecodeCp932(EncodeCp932(QStringLiteral("戦略指数"))), QStringLiteral("戦略指数"));
}

TEST(SjisFieldReader, SkipPassesOverWhatNextReads)
{
    // The input mixes leading blanks, a quoted field holding a comma and a line break, text after
    // a closing quote, a blank line, and a last field with no line break.
    const QByteArray bytes = "  one,\"t,w\r\no\" tail,three\r\n\r\nfive";
    QStringList fields;
    SjisFieldReader reader(bytes);
    QString field;
    while (reader.next(field))
        fields.append(field);
    ASSERT_EQ(fields,
        QStringList({QStringLiteral("one"), QStringLiteral("t,w\r\no"), QStringLiteral("three"),
            QString(), QStringLiteral("five")}));
    // For each count from none to all five, a fresh reader skips that many fields. Once all five
    // are skipped, skip fails and the reader is at its end.
    for (qsizetype skipped = 0; skipped <= fields.size(); ++skipped) {
        SCOPED_TRACE(skipped);
        SjisFieldReader skipping(bytes);
        for (qsizetype i = 0; i < skipped; ++i)
            ASSERT_TRUE(skipping.skip());
        if (skipped == fields.size()) {
            EXPECT_FALSE(skipping.skip());
            EXPECT_TRUE(skipping.atEnd());
        } else {
            ASSERT_TRUE(skipping.next(field));
            EXPECT_EQ(field, fields[skipped]);
        }
    }
}

} // namespace
} // namespace soramina
