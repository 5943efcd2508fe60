#pragma once

#include "platform/cp932.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace soramina {

// Reads a CP932 text file as sequential fields: leading blanks are dropped, a field runs to
// the next comma or line end (trailing blanks kept), and a field that begins with a double
// quote runs to the closing quote (quotes removed, commas and line breaks kept) and whatever
// follows it up to the next comma or line end is skipped. A blank line is one empty field.
class SjisFieldReader
{
public:
    explicit SjisFieldReader(QByteArray bytes);

    // The next field; false (and field untouched) at the end of the file.
    bool next(QString& field);
    // Passes over the next field as next() would, without decoding it; false at the end.
    bool skip();
    bool atEnd() const;

private:
    void skipBlanks();
    void skipDelimiter();
    // Passes over the next field (not at the end); its bytes are [start, end).
    void advance(qsizetype& start, qsizetype& end);
    // The first comma or line end at or after the position, or the end of the file.
    qsizetype delimiterFrom();

    QByteArray bytes_;
    qsizetype pos_ = 0;
    // Where the next comma, CR and LF were last found (the end when there is none): each kind of
    // byte is searched again only once the reader has passed it, so a walk through the whole
    // file reads every byte a few times at most.
    std::array<qsizetype, 3> nextDelimiter_ {-1, -1, -1};
    // One decoder for every field: making one is far dearer than a short field.
    Cp932Decoder decoder_;
};

} // namespace soramina
