// File replacement and folder creation on POSIX systems (built for them only).
#ifndef _WIN32

#include "platform/file_replace.h"

#include "platform/file_contract.h"
#include "platform/posix_descriptor.h"
#include "platform/system_error_text.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace soramina {
namespace {

QString ReplacedButNotSyncedText(int errorNumber)
{
    return QStringLiteral("新しい内容に置き換えましたが、ディスクへの保存を確かめられません。")
        + SystemErrorText(errorNumber);
}

// The file that a replacement writes: the end of a chain of symbolic links, as links are kept,
// also when the last one leads nowhere yet. Nothing for a chain that does not end.
std::optional<QByteArray> ReplacedName(const QString& path)
{
    constexpr int kMostLinks = 40;
    QString name = path;
    for (int link = 0; link <= kMostLinks; ++link) {
        const QFileInfo info(name);
        if (!info.isSymLink())
            return QFile::encodeName(name);
        name = info.symLinkTarget();
    }
    return std::nullopt;
}

// A new file beside the target with a name no one else uses, made with rw-rw-rw- so that the
// kernel applies the file creation mask and the directory's default ACL as to any new file.
// The name is short and of its own, so that a target of the longest legal name has one too.
int CreateTemporaryFile(const QByteArray& target, QByteArray& name)
{
    static constexpr char kLetters[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kTries = 100;
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray directory = slash < 0 ? QByteArray() : target.left(slash + 1);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        name = directory + ".soramina-";
        for (int i = 0; i < 6; ++i)
            name += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
        const int fd
            = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::optional<QString> ReplaceSystemFile(const QString& path, const QByteArray& bytes)
{
    struct stat old
    {
    };
    // A pipe or device, also one reached through a link that names no file (/dev/stdout).
    if (::stat(QFile::encodeName(path).constData(), &old) == 0 && !S_ISREG(old.st_mode))
        return NotRegularFileText();
    const std::optional<QByteArray> name = ReplacedName(path);
    if (!name)
        return SystemErrorText(ELOOP);
    const QByteArray& target = *name;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return NotRegularFileText();
    // A file the user may not write is not replaced either, though its directory would allow it.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return SystemErrorText(errno);
    QByteArray temporary;
    // From the temporary file's making to its rename or removal, a signal waits.
    const CriticalWriteSection section;
    Descriptor fd(CreateTemporaryFile(target, temporary));
    if (fd.get() < 0)
        return SystemErrorText(errno);
    // A replaced file keeps its mode.
    const bool written = (!exists || ::fchmod(fd.get(), old.st_mode & 07777) == 0)
        && WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.close()
        && ::rename(temporary.constData(), target.constData()) == 0;
    if (!written) {
        const int errorNumber = errno;
        ::unlink(temporary.constData());
        return SystemErrorText(errorNumber);
    }
    // The rename itself reaches the disk with the directory (some file systems cannot sync one).
    const QByteArray directory = QFile::encodeName(QFileInfo(QFile::decodeName(target)).path());
    Descriptor dir(::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0 && ::fsync(dir.get()) != 0 && errno != EINVAL && errno != EROFS)
        return ReplacedButNotSyncedText(errno);
    return std::nullopt;
}

std::optional<QString> MakeSystemDirectories(const QString& absolute)
{
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString made;
    for (const QString& part : parts) {
        made += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(made);
        if (::mkdir(name.constData(), 0777) == 0)
            continue;
        const int errorNumber = errno;
        struct stat info
        {
        };
        if (errorNumber != EEXIST)
            return SystemErrorText(errorNumber);
        if (::stat(name.constData(), &info) != 0)
            return SystemErrorText(errno);
        if (!S_ISDIR(info.st_mode))
            return SystemErrorText(ENOTDIR);
    }
    return std::nullopt;
}

} // namespace soramina

#endif
