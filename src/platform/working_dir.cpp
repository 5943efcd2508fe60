/*
 * Works out the working directory's path and the name to show for it. On Unix, Qt's path is
 * encoded back with QFile::encodeName and compared with the bytes getcwd gives. When they differ,
 * the folder is reached as "." and shown through ShownFileName, which keeps valid UTF-8 characters
 * and maps every other byte to a lone surrogate. PathBelow keeps names under "." relative.
 */
#include "platform/working_dir.h"

#include "platform/file_lookup.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace soramina {
namespace {

#ifdef Q_OS_UNIX
// The working directory's bytes as the system holds them; empty when they cannot be read.
QByteArray WorkingDirBytes()
{
    // Starts at 256 bytes and doubles while getcwd reports ERANGE. Past 1 MiB, or on any other
    // error such as a removed folder, it gives up with empty bytes.
    QByteArray bytes(256, '\0');
    while (::getcwd(bytes.data(), size_t(bytes.size())) == nullptr) {
        if (errno != ERANGE || bytes.size() > 1024 * 1024)
            return {};
        bytes.resize(bytes.size() * 2);
    }
    // getcwd leaves a terminated string in the larger buffer, so the array is cut at the
    // terminator.
    bytes.truncate(qsizetype(qstrlen(bytes.constData())));
    return bytes;
}
#endif

// The length of the UTF-8 character at bytes[i], or 0 when the bytes there are not one.
qsizetype Utf8CharacterLength(const QByteArray& bytes, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    qsizetype length = 0;
    char32_t c = 0;
    if (lead < 0x80)
        return 1;
    // Leads C0 and C1 could only start overlong two-byte forms, and F5 to FF lie past U+10FFFF, so
    // these fall to the refusal below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    // A character cut off by the end of the bytes is not one.
    if (i + length > bytes.size())
        return 0;
    for (qsizetype k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Example: E0 80 AF decodes to 0x2F, below 0x800, and is refused as overlong; ED A0 80 gives
    // 0xD800, a surrogate, and is refused too.
    if (c < smallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

QString ShownFileName(const QByteArray& bytes)
{
    QString shown;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = Utf8CharacterLength(bytes, i);
        if (length == 0) {
            // Example: a lone byte 0x82 becomes U+DC82. fromUtf8 never yields a lone surrogate, so
            // such a byte cannot be confused with a decoded character.
            shown += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            shown += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        }
    }
    return shown;
}

WorkingDir CurrentWorkingDir()
{
    const QString qtPath = QDir::currentPath();
    const QString path = SystemPath(qtPath);
#ifdef Q_OS_UNIX
    const QByteArray bytes = WorkingDirBytes();
    // Both fields stay empty: the folder has no name to build paths from.
    if (bytes.isEmpty())
        return {};
    // Example: a folder named in Shift_JIS comes back from Qt with replacement characters, so its
    // re-encoded path no longer equals getcwd's bytes.
    if (QFile::encodeName(qtPath) != bytes)
        return {QStringLiteral("."), ShownFileName(bytes)};
#endif
    // On other systems, or when the bytes match, the system form of Qt's path serves as both the
    // path and the shown text.
    return {path, path};
}

QString PathBelow(const QString& dir, const QString& name)
{
    // Only a relative name gets "./"; an absolute name is returned unchanged by absoluteFilePath.
    if (dir == QLatin1String(".") && QDir::isRelativePath(name))
        return QStringLiteral("./") + name;
    return QDir(dir).absoluteFilePath(name);
}

} // namespace soramina
