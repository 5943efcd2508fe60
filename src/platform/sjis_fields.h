#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace soramina {

// Text of the Windows Japanese code page (CP932). Bytes that do not decode become U+001A.
QString DecodeCp932(const QByteArray& bytes);
// CP932 bytes of the text; *ok (when given) turns false if a character has no CP932 code.
QByteArray EncodeCp932(const QString& text, bool* ok = nullptr);

// Reads a CP932 text file as sequential fields: leading blanks are dropped, a field runs to
// the next comma or line end (trailing blanks kept), and a field that begins with a double
// quote runs to the closing quote (quotes removed, commas and line breaks kept) and whatever
// follows it up to the next comma or line end is skipped. A blank line is one empty field.
class SjisFieldReader
{
public:
    explicit SjisFieldReader(QByteArray bytes);

    // The file looked up without regard to case; nothing when it cannot be opened.
    static std::optional<SjisFieldReader> open(const QString& path);

    // The next field; false (and field untouched) at the end of the file.
    bool next(QString& field);
    bool atEnd() const;

private:
    void skipBlanks();
    void skipDelimiter();
    bool atLineEnd() const;

    QByteArray bytes_;
    qsizetype pos_ = 0;
};

} // namespace soramina
