#include "platform/escaped_text.h"

namespace soramina {
namespace {

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

// Characters that are not seen but act on the text around them: formatting characters (the
// bidirectional marks, embeddings, overrides and isolates, zero-width spaces and joiners, the
// byte order mark, the soft hyphen) and the line and paragraph separators.
bool ActsUnseen(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString EscapedText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        const bool pair
            = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair)
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (IsControl(c))
            shown += QStringLiteral("\\x")
                + QString::number(c, 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else if (ActsUnseen(c))
            shown += QStringLiteral("\\u") + QString::number(c, 16).toUpper();
        else
            shown += pair ? text.mid(i, 2) : QString(text[i]);
        if (pair)
            ++i;
    }
    return shown;
}

} // namespace soramina
