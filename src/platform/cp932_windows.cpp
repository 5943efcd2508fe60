#include "platform/cp932.h"

#ifdef Q_OS_WIN

#include <windows.h>

#include <limits>

namespace soramina {
namespace {

constexpr UINT kCodePage = 932;

// The UTF-16 text of bytes that Windows reads as characters of the code page throughout;
// false when some sequence is no character there.
bool DecodeStrictly(QByteArrayView bytes, QString& text)
{
    if (bytes.size() > std::numeric_limits<int>::max())
        return false;
    const int length = static_cast<int>(bytes.size());
    text.resize(length);
    const int made = ::MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), length,
        reinterpret_cast<wchar_t*>(text.data()), length);
    text.resize(made);
    return made > 0;
}

// Sequence by sequence. Windows also gives the bytes 0x80, 0xA0 and 0xFD to 0xFF characters
// of their own (U+0080 and private-use ones) that no CP932 file means: they stay undecodable.
void DecodeBySequence(QByteArrayView bytes, QString& text)
{
    text.clear();
    QString one;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = cp932::SequenceLength(bytes.sliced(at));
        const auto first = static_cast<unsigned char>(bytes[at]);
        const bool shaped = length == 2 || cp932::IsSingleByteCharacter(first);
        if (shaped && DecodeStrictly(bytes.sliced(at, length), one) && one.size() == 1)
            text += one;
        else
            text += QChar(cp932::kUndecodable);
        at += length;
    }
}

bool AllSequencesShaped(QByteArrayView bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = cp932::SequenceLength(bytes.sliced(at));
        if (length == 1 && !cp932::IsSingleByteCharacter(static_cast<unsigned char>(bytes[at])))
            return false;
        at += length;
    }
    return true;
}

// The bytes of the text; false when a character has no code (no best fit: U+00A5 is not
// written as the backslash code), also when it would take one of the bytes that decode to no
// character here (Windows writes U+0080 as 0x80 and U+F8F0 to U+F8F3 as 0xA0, 0xFD to 0xFF).
bool EncodeStrictly(QStringView text, QByteArray& bytes)
{
    bytes.clear();
    if (text.isEmpty())
        return true;
    if (text.size() > std::numeric_limits<int>::max() / 2)
        return false;
    const int length = static_cast<int>(text.size());
    bytes.resize(qsizetype(length) * 2);
    BOOL usedDefault = FALSE;
    const int made = ::WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS,
        reinterpret_cast<const wchar_t*>(text.data()), length, bytes.data(), length * 2, nullptr,
        &usedDefault);
    bytes.resize(made);
    return made > 0 && !usedDefault && AllSequencesShaped(bytes);
}

} // namespace

Cp932Decoder::Cp932Decoder() = default;

QString Cp932Decoder::decode(QByteArrayView bytes)
{
    QString text;
    if (bytes.isEmpty() || (AllSequencesShaped(bytes) && DecodeStrictly(bytes, text)))
        return text;
    DecodeBySequence(bytes, text);
    return text;
}

QString DecodeCp932(QByteArrayView bytes)
{
    return Cp932Decoder().decode(bytes);
}

QByteArray EncodeCp932(const QString& text, bool* ok)
{
    QByteArray bytes;
    bool encoded = EncodeStrictly(text, bytes);
    if (!encoded) {
        // Character by character, so that each one the code page lacks is marked alone. A lone
        // surrogate has no code either.
        bytes.clear();
        QByteArray one;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length
                = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                ? 2
                : 1;
            const QStringView character = QStringView(text).sliced(i, length);
            if (!character[0].isSurrogate() && EncodeStrictly(character, one))
                bytes += one;
            else
                bytes += cp932::kUnencodable;
            i += length - 1;
        }
    }
    if (ok)
        *ok = encoded;
    return bytes;
}

} // namespace soramina

#endif
