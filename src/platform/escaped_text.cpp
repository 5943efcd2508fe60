#include "platform/escaped_text.h"

#include "platform/working_dir.h"

namespace soramina {
namespace {

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

// Characters that are not seen but act on the text around them: formatting characters (the
// bidirectional marks, embeddings, overrides and isolates, zero-width spaces and joiners, the
// byte order mark, the soft hyphen) and the line and paragraph separators; and characters that
// a terminal shows as nothing, or as a blank, though they are none.
bool ActsUnseen(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    return c == 0x034F // combining grapheme joiner
        || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 // Hangul fillers
        || (c >= 0x17B4 && c <= 0x17B5) // Khmer inherent vowels
        || (c >= 0x180B && c <= 0x180F) // Mongolian variation selectors
        || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) // variation selectors
        || c == 0x2800; // blank Braille pattern
}

#ifdef Q_OS_WIN
constexpr bool kBackslashSeparates = true;
#else
constexpr bool kBackslashSeparates = false;
#endif

// A byte of a name that is not UTF-8, as ShownFileName keeps it.
bool IsKeptByte(char32_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

QString Hex(char32_t c)
{
    return QString::number(c, 16).toUpper();
}

QString Escaped(const QString& text, bool backslash)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        const bool pair
            = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair)
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (IsControl(c))
            shown += QStringLiteral("\\x") + Hex(c).rightJustified(2, QLatin1Char('0'));
        else if (!pair && IsKeptByte(c))
            shown += QStringLiteral("\\x") + Hex(c - 0xDC00);
        else if (!pair && text[i].isSurrogate())
            shown += QStringLiteral("\\u") + Hex(c);
        else if (ActsUnseen(c))
            shown += QStringLiteral("\\u") + Hex(c);
        else if (backslash && !kBackslashSeparates && c == u'\\')
            shown += QStringLiteral("\\\\");
        else
            shown += pair ? text.mid(i, 2) : QString(text[i]);
        if (pair)
            ++i;
    }
    return shown;
}

} // namespace

QString EscapedText(const QString& text)
{
    return Escaped(text, true);
}

QString EscapedControls(const QString& text)
{
    return Escaped(text, false);
}

QString EscapedBytes(const QByteArray& bytes)
{
    return EscapedText(ShownFileName(bytes));
}

} // namespace soramina
