#include "platform/sjis_fields.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <utility>

namespace soramina {
namespace {

// Qt's ICU-backed "Shift_JIS" codec uses the Windows table (CP932).
constexpr const char* kCodePage = "Shift_JIS";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

QString DecodeCp932(const QByteArray& bytes)
{
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

QByteArray EncodeCp932(const QString& text, bool* ok)
{
    QStringEncoder encoder(kCodePage);
    QByteArray bytes = encoder.encode(text);
    if (ok)
        *ok = !encoder.hasError();
    return bytes;
}

SjisFieldReader::SjisFieldReader(QByteArray bytes)
    : bytes_(std::move(bytes))
    , decoder_(kCodePage)
{ }

bool SjisFieldReader::atEnd() const
{
    return pos_ >= bytes_.size();
}

bool SjisFieldReader::atLineEnd() const
{
    return !atEnd() && IsLineEnd(bytes_[pos_]);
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
    decoder_.resetState();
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

void SjisFieldReader::advance(qsizetype& start, qsizetype& end)
{
    skipBlanks();
    start = pos_;
    end = pos_;
    if (!atEnd() && bytes_[pos_] == '"') {
        start = ++pos_;
        while (!atEnd() && bytes_[pos_] != '"')
            ++pos_;
        end = pos_;
        if (!atEnd())
            ++pos_;
        while (!atEnd() && bytes_[pos_] != ',' && !atLineEnd())
            ++pos_;
    } else {
        while (!atEnd() && bytes_[pos_] != ',' && !atLineEnd())
            ++pos_;
        end = pos_;
    }
    skipDelimiter();
}

} // namespace soramina
