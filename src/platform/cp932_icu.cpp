#include "platform/cp932.h"

#ifndef Q_OS_WIN

#include <QStringEncoder>

namespace soramina {
namespace {

// ICU's "Shift_JIS" is its CP932 table with IBM's order of three control codes: it reads 0x1A
// as U+001C, 0x1C as U+007F and 0x7F as U+001A (and writes them back alike). Windows keeps
// them as they are; they are handled here, outside ICU. None of them can be a second byte.
constexpr const char* kCodePage = "Shift_JIS";

bool IsSwappedControl(char16_t c)
{
    return c == 0x1A || c == 0x1C || c == 0x7F;
}

// ICU writes the private-use U+F86F as 0x8782 (№, which reads back as U+2116); Windows' code
// page has no code for it.
bool IsUnknownToWindows(char16_t c)
{
    return c == 0xF86F;
}

// Decodes bytes free of the swapped controls. ICU reads a valid pair that names no character
// as U+FFFD (no CP932 character is U+FFFD) and keeps a lead byte at the end for more input.
void DecodeRun(QStringDecoder& icu, QByteArrayView run, QString& text)
{
    if (run.isEmpty())
        return;
    icu.resetState();
    QString part = icu.decode(run);
    part.replace(QChar(0xFFFD), QChar(cp932::kUndecodable));
    text += part;
    // ICU drops a lead byte left alone at the end. Whether the last byte is one depends on
    // the sequences before it (it may be a second byte), so the run is walked when it could be.
    if (!cp932::IsLeadByte(static_cast<unsigned char>(run.back())))
        return;
    qsizetype last = 0;
    for (qsizetype at = 0; at < run.size(); at += cp932::SequenceLength(run.sliced(at)))
        last = at;
    if (last == run.size() - 1)
        text += QChar(cp932::kUndecodable);
}

} // namespace

Cp932Decoder::Cp932Decoder()
    : icu_(kCodePage)
{ }

QString Cp932Decoder::decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (!IsSwappedControl(static_cast<unsigned char>(bytes[i])))
            continue;
        DecodeRun(icu_, bytes.sliced(start, i - start), text);
        text += QChar(static_cast<unsigned char>(bytes[i]));
        start = i + 1;
    }
    DecodeRun(icu_, bytes.sliced(start), text);
    return text;
}

QString DecodeCp932(QByteArrayView bytes)
{
    return Cp932Decoder().decode(bytes);
}

QByteArray EncodeCp932(const QString& text, bool* ok)
{
    QByteArray bytes;
    bool encoded = true;
    const auto encodeRun = [&](QStringView run) {
        if (run.isEmpty())
            return;
        // Stateless: a lone high surrogate at the end is an error, not input kept for later.
        QStringEncoder icu(kCodePage, QStringConverter::Flag::Stateless);
        bytes += icu.encode(run);
        encoded = encoded && !icu.hasError();
        // ICU writes nothing for a high surrogate left alone at the end.
        if (run.back().isHighSurrogate())
            bytes += cp932::kUnencodable;
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!IsSwappedControl(c) && !IsUnknownToWindows(c))
            continue;
        encodeRun(QStringView(text).sliced(start, i - start));
        if (IsUnknownToWindows(c)) {
            bytes += cp932::kUnencodable;
            encoded = false;
        } else {
            bytes += char(c);
        }
        start = i + 1;
    }
    encodeRun(QStringView(text).sliced(start));
    if (ok)
        *ok = encoded;
    return bytes;
}

} // namespace soramina

#endif
