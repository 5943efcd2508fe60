#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <QStringDecoder>
#endif

namespace soramina {

// The Windows Japanese code page (CP932), as Microsoft's table defines it, on both systems: on
// Windows through the system's own conversion of code page 932, elsewhere through ICU's table
// with the few places it departs from Windows' mended. A byte sequence that is no character of
// the table becomes U+001A: a lead byte without a valid second byte on its own (the second byte
// is then read afresh), a lead byte with a valid second byte that names no character as one
// pair, and the single bytes 0x80, 0xA0 and 0xFD to 0xFF.

// Text of the bytes.
QString DecodeCp932(QByteArrayView bytes);
// CP932 bytes of the text; *ok (when given) turns false if a character has no CP932 code (it
// is then written as the bytes FC FC).
QByteArray EncodeCp932(const QString& text, bool* ok = nullptr);

// A decoder for many short texts, as a file's fields are; it costs less than DecodeCp932 on
// each of them.
class Cp932Decoder
{
public:
    Cp932Decoder();
    QString decode(QByteArrayView bytes);

private:
#ifndef Q_OS_WIN
    QStringDecoder icu_;
#endif
};

namespace cp932 {

// The byte structure of the code page: a lead byte and a second byte make one character.
constexpr bool IsLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
constexpr bool IsSecondByte(unsigned char b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}
// A byte that is a character by itself: ASCII and the half-width katakana.
constexpr bool IsSingleByteCharacter(unsigned char b)
{
    return b <= 0x7F || (b >= 0xA1 && b <= 0xDF);
}
// The length of the sequence at the start of the bytes (not empty): 2 for a lead byte with a
// valid second byte, else 1.
inline qsizetype SequenceLength(QByteArrayView bytes)
{
    return IsLeadByte(static_cast<unsigned char>(bytes[0])) && bytes.size() > 1
            && IsSecondByte(static_cast<unsigned char>(bytes[1]))
        ? 2
        : 1;
}

inline constexpr char16_t kUndecodable = u'\u001A';
inline constexpr char kUnencodable[] = "\xFC\xFC";

} // namespace cp932

} // namespace soramina
