#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace soramina {

// What was copied into a user's folder from the installed files: each file's name, relative to
// the folder with "/" between its parts, and the SHA-256 of the bytes copied (in hexadecimal).
// A copy whose content still has that hash is untouched and may follow the installed file; any
// other content is the user's. Kept in the folder as lines "<hash>  <name>", the form sha256sum
// reads.
using CopyRecord = QMap<QString, QByteArray>;

// The record's file name in the folder (hidden where names with a dot are).
inline const QString kCopyRecordName = QStringLiteral(".soramina-copies");
// The record of every installed file fits far below this; a longer file is not ours.
inline constexpr qsizetype kCopyRecordReadLimit = 1024 * 1024;

QByteArray ContentHash(const QByteArray& bytes);

// The record in the bytes, as far as it can be read: line ends of either system and a byte
// order mark are taken, lines that are not a hash and a name (damaged, or not UTF-8) are left
// out. What is left out is rebuilt from the copies that equal the installed files.
CopyRecord CopyRecordFromBytes(const QByteArray& bytes);
QByteArray CopyRecordBytes(const CopyRecord& record);

} // namespace soramina
