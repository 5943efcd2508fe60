/*
 * Reads and writes the copy record as sha256sum-style lines: 64 lowercase hex characters, two
 * spaces, then a UTF-8 name. Parsing strips a byte order mark and trailing carriage returns, and
 * drops lines that don't match. Writing emits entries in key order with newline endings.
 */
#include "launcher/copy_record.h"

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
    const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray hash = line.left(kHashLength);
        const QByteArray name = line.mid(kHashLength + 2);
        if (!IsHash(hash) || line.mid(kHashLength, 2) != "  " || name.isEmpty())
            continue;
        const QString decoded = QString::fromUtf8(name);
        // Re-encoding must give back the same bytes, so a name with invalid UTF-8 is dropped
        // rather than stored with replacement characters. A later line with the same name replaces
        // the earlier one.
        if (decoded.toUtf8() == name)
            record.insert(decoded, hash);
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

} // namespace soramina
