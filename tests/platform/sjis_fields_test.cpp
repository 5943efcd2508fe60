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
    bool ok = false;
    EXPECT_EQ(EncodeCp932(QStringLiteral("ソラミナ～－"), &ok),
        QByteArray("\x83\x5c\x83\x89\x83\x7e\x83\x69\x81\x60\x81\x7c"));
    EXPECT_TRUE(ok);
    EncodeCp932(QStringLiteral("a\u301Cb"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(DecodeCp932(EncodeCp932(QStringLiteral("戦略指数"))), QStringLiteral("戦略指数"));
}

TEST(SjisFieldReader, OpensWithoutRegardToCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("ComType.TBL")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("4\r\n");
    file.close();

    auto reader = SjisFieldReader::open(dir.path() + QStringLiteral("/COMTYPE.TBL"));
    ASSERT_TRUE(reader.has_value());
    QString field;
    ASSERT_TRUE(reader->next(field));
    EXPECT_EQ(field, QStringLiteral("4"));
    EXPECT_FALSE(SjisFieldReader::open(dir.path() + QStringLiteral("/missing.txt")).has_value());
}

} // namespace
} // namespace soramina
