#include "launcher/copy_record.h"

#include "platform/file_read.h"
#include "platform/file_replace.h"

#include <QCryptographicHash>

namespace soramina {
namespace {

constexpr qsizetype kHashLength = 64;

bool IsHash(const QByteArray& text)
{
    if (text.size() != kHashLength)
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

QByteArray ContentHash(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

CopyRecord CopyRecordFromBytes(const QByteArray& bytes)
{
    CopyRecord record;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray hash = line.left(kHashLength);
        const QByteArray name = line.mid(kHashLength + 2);
        if (!IsHash(hash) || line.mid(kHashLength, 2) != "  " || name.isEmpty())
            continue;
        record.insert(QString::fromUtf8(name), hash);
    }
    return record;
}

QByteArray CopyRecordBytes(const CopyRecord& record)
{
    QByteArray bytes;
    for (auto entry = record.cbegin(); entry != record.cend(); ++entry)
        bytes += entry.value() + "  " + entry.key().toUtf8() + '\n';
    return bytes;
}

CopyRecord ReadCopyRecord(const QString& dir)
{
    const FileRead read
        = ReadFileHead(dir + QLatin1Char('/') + kCopyRecordName, kCopyRecordReadLimit + 1);
    if (read.status != FileReadStatus::Ok || read.bytes.size() > kCopyRecordReadLimit)
        return {};
    return CopyRecordFromBytes(read.bytes);
}

bool WriteCopyRecord(const QString& dir, const CopyRecord& record, QString* error)
{
    return ReplaceFileAtomically(
        dir + QLatin1Char('/') + kCopyRecordName, CopyRecordBytes(record), error);
}

} // namespace soramina
