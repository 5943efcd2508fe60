/*
 * Splits a CP932 byte buffer into fields one at a time. next() and skip() both go through
 * advance(), which drops leading blanks, finds the field's byte range (quoted or not) and moves
 * pos_ past its delimiter. next() then decodes that range with the one shared decoder. The
 * delimiter caches in nextDelimiter_ rely on pos_ only moving forward.
 */
#include "platform/sjis_fields.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace soramina {
namespace {

bool IsBlank(char c)
{
    // Only space and tab count as blanks; a CR or LF at a field's start is its delimiter, so a
    // blank line gives one empty field.
    return c == ' ' || c == '\t';
}

// The bytes that end an unquoted field.
constexpr std::array<char, 3> kDelimiters {',', '\r', '\n'};

// The first `byte` at or after `from`, or the end.
qsizetype ByteFrom(const QByteArray& bytes, char byte, qsizetype from)
{
    const void* found
        = std::memchr(bytes.constData() + from, byte, std::size_t(bytes.size() - from));
    // Example: in "ab,c", searching for ',' from 0 gives 2; with no comma it gives 4, the size. A
    // `from` equal to the size searches no bytes and gives the size.
    return found ? static_cast<const char*>(found) - bytes.constData() : bytes.size();
}

} // namespace

SjisFieldReader::SjisFieldReader(QByteArray bytes)
    : bytes_(std::move(bytes))
{ }

bool SjisFieldReader::atEnd() const
{
    return pos_ >= bytes_.size();
}

void SjisFieldReader::skipBlanks()
{
    while (!atEnd() && IsBlank(bytes_[pos_]))
        ++pos_;
}

// Consumes the comma or the line end (CR LF, CR or LF) that ends a field.
void SjisFieldReader::skipDelimiter()
{
    if (atEnd())
        return;
    if (bytes_[pos_] == ',') {
        ++pos_;
        return;
    }
    if (bytes_[pos_] == '\r') {
        ++pos_;
        if (!atEnd() && bytes_[pos_] == '\n')
            ++pos_;
        return;
    }
    if (bytes_[pos_] == '\n')
        ++pos_;
}

bool SjisFieldReader::next(QString& field)
{
    if (atEnd())
        return false;
    qsizetype start = 0;
    qsizetype end = 0;
    advance(start, end);
    field = decoder_.decode(QByteArrayView(bytes_).sliced(start, end - start));
    return true;
}

bool SjisFieldReader::skip()
{
    if (atEnd())
        return false;
    qsizetype start = 0;
    qsizetype end = 0;
    advance(start, end);
    return true;
}

qsizetype SjisFieldReader::delimiterFrom()
{
    qsizetype end = bytes_.size();
    for (std::size_t k = 0; k < kDelimiters.size(); ++k) {
        qsizetype& next = nextDelimiter_[k];
        // A cached position behind pos_ is stale and is searched again; one at or past pos_ is
        // still the first of its kind. The initial -1 forces the first search.
        if (next < pos_)
            next = ByteFrom(bytes_, kDelimiters[k], pos_);
        end = std::min(end, next);
    }
    return end;
}

void SjisFieldReader::advance(qsizetype& start, qsizetype& end)
{
    skipBlanks();
    if (!atEnd() && bytes_[pos_] == '"') {
        start = ++pos_;
        // Example: for "\"a,b\"x,y", start is 1 and end is 4 (the closing quote); the x is passed
        // over by delimiterFrom. With no closing quote, end is the file's end and the field takes
        // the rest.
        end = ByteFrom(bytes_, '"', pos_);
        // The min keeps pos_ inside the buffer when no closing quote was found.
        pos_ = std::min(end + 1, bytes_.size());
        pos_ = delimiterFrom();
    } else {
        start = pos_;
        end = pos_ = delimiterFrom();
    }
    skipDelimiter();
}

} // namespace soramina
