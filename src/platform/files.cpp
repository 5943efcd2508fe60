#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include "platform/files_windows.h"
#endif

namespace soramina {
namespace {

// The first entry, in name order, of the directory (empty: the current one) whose name
// matches without regard to case.
QString MatchingEntry(const QString& directory, const QString& name)
{
    const QStringList entries
        = QDir(directory.isEmpty() ? QStringLiteral(".") : directory)
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

// A path that no file can have: the system cuts names at a NUL (and Qt warns about them).
bool IsImpossiblePath(const QString& path)
{
    return path.contains(QChar(0));
}

#ifdef Q_OS_UNIX

FileRead Unreadable(const QString& reason)
{
    return {FileReadStatus::Unreadable, {}, reason};
}

FileRead ErrorRead(int errorNumber)
{
    if (errorNumber == ENOENT || errorNumber == ENOTDIR)
        return {};
    return Unreadable(SystemErrorText(errorNumber));
}

// Closes the descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    { }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; false (errno set) when closing reports an error.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

FileRead ReadRegularFile(const QByteArray& name, qsizetype maxBytes)
{
    struct stat info {};
    // Checked before opening, so that no device is ever opened; O_NONBLOCK keeps a FIFO put in
    // its place in between from blocking the open, and fstat then refuses it.
    if (::stat(name.constData(), &info) != 0)
        return ErrorRead(errno);
    if (!S_ISREG(info.st_mode))
        return Unreadable(NotRegularFileText());
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return ErrorRead(errno);
    if (::fstat(fd.get(), &info) != 0)
        return ErrorRead(errno);
    if (!S_ISREG(info.st_mode))
        return Unreadable(NotRegularFileText());
    QByteArray bytes;
    // The size is a hint only: the file may grow or shrink while it is read.
    bytes.resize(std::min<qsizetype>(maxBytes, std::max<qsizetype>(info.st_size, 0)));
    qsizetype used = 0;
    while (used < maxBytes) {
        if (used == bytes.size())
            bytes.resize(std::min<qsizetype>(maxBytes, std::max<qsizetype>(used * 2, 4096)));
        const ssize_t got
            = ::read(fd.get(), bytes.data() + used, static_cast<std::size_t>(bytes.size() - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return ErrorRead(errno);
        if (got == 0)
            break;
        used += got;
    }
    bytes.truncate(used);
    return {FileReadStatus::Ok, bytes, {}};
}

// The file that a replacement writes: the target of a symbolic link, as a link is kept.
QByteArray ReplacedName(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return QFile::encodeName(target);
    }
    return QFile::encodeName(path);
}

// Writes everything, retrying partial writes; false (errno set) on failure.
bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(
            fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return false;
        done += wrote;
    }
    return true;
}

// The mode of a new file: what the process's file creation mask leaves of rw-rw-rw-.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Nothing when the file was replaced, else the reason.
std::optional<QString> ReplaceFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = ReplacedName(path);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return NotRegularFileText();
    // A file the user may not write is not replaced either, though its directory would allow it.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return SystemErrorText(errno);
    QByteArray temporary = target + ".XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return SystemErrorText(errno);
    const bool written = ::fchmod(fd.get(), exists ? old.st_mode & 07777 : NewFileMode()) == 0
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
        return SystemErrorText(errno);
    return std::nullopt;
}

#endif

} // namespace

QString SystemPath(const QString& qtPath)
{
    return QDir::toNativeSeparators(qtPath);
}

QString ResolveCaseInsensitive(const QString& path)
{
    if (path.isEmpty() || IsImpossiblePath(path) || QFileInfo::exists(path))
        return path;
    const QStringList parts = path.split(kDirSeparator);
    QString resolved;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString prefix = i == 0 ? QString() : resolved + kDirSeparator;
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
            || QFileInfo::exists(prefix + part)) {
            resolved = prefix + part;
            continue;
        }
        const QString match = MatchingEntry(prefix, part);
        if (match.isEmpty())
            return path;
        resolved = prefix + match;
    }
    return resolved;
}

FileRead ReadFileHead(const QString& path, qsizetype maxBytes)
{
    if (path.isEmpty() || IsImpossiblePath(path))
        return {};
    const QString resolved = ResolveCaseInsensitive(path);
#ifdef Q_OS_UNIX
    return ReadRegularFile(QFile::encodeName(resolved), maxBytes);
#else
    return ReadWindowsFile(resolved, maxBytes);
#endif
}

bool ReplaceFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    std::optional<QString> failure;
    if (IsImpossiblePath(path)) {
        failure = SystemErrorText(ENOENT);
    } else {
#ifdef Q_OS_UNIX
        failure = ReplaceFile(path, bytes);
#else
        failure = ReplaceWindowsFile(path, bytes);
#endif
    }
    if (failure && error)
        *error = *failure;
    return !failure;
}

QString SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスする権限がありません。");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EROFS:
        return QStringLiteral("読み取り専用のディスクです。");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます。");
    case EIO:
        return QStringLiteral("ディスクの読み書きでエラーが起きました。");
    case EISDIR:
        return QStringLiteral("ファイルではなくフォルダです。");
    case ENOENT:
        return QStringLiteral("ファイルまたはフォルダが見つかりません。");
    case ENOTDIR:
        return QStringLiteral("パスの途中にフォルダではないものがあります。");
    case ENAMETOOLONG:
        return QStringLiteral("パスが長すぎます。");
#ifdef ELOOP
    case ELOOP:
        return QStringLiteral("シンボリックリンクが循環しています。");
#endif
    case EMFILE:
    case ENFILE:
        return QStringLiteral("開いているファイルが多すぎます。");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return QStringLiteral("ファイルが使用中です。");
    case ENOMEM:
        return QStringLiteral("メモリが足りません。");
    default:
        return QStringLiteral("システムエラーが起きました（エラー番号 %1）。").arg(errorNumber);
    }
}

QString NotRegularFileText()
{
    return QStringLiteral("通常のファイルではありません。");
}

} // namespace soramina
