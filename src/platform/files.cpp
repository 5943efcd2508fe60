#include "platform/files.h"

#include "platform/file_contract.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include "platform/files_windows.h"

#include <cstdio>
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

QString ReplacedButNotSyncedText(int errorNumber)
{
    return QStringLiteral("新しい内容に置き換えましたが、ディスクへの保存を確かめられません。")
        + SystemErrorText(errorNumber);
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

// Writes everything, retrying partial writes; false (errno set) on failure.
bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(
            fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        // A stream the caller left non-blocking (a shared terminal or pipe) takes the rest
        // when it has room again.
        if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready {fd, POLLOUT, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
            return false;
        }
        if (wrote < 0)
            return false;
        done += wrote;
    }
    return true;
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

// Nothing when the file was replaced, else the reason.
std::optional<QString> ReplaceFile(const QString& path, const QByteArray& bytes)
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

std::optional<QString> MakeDirectories(const QString& path)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
#ifdef Q_OS_UNIX
    // Made one by one, so that the reason is the system's own and names the real obstacle
    // (a file on the way, a missing permission, a full disk).
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString made;
    for (const QString& part : parts) {
        made += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(made);
        if (::mkdir(name.constData(), 0777) == 0)
            continue;
        const int errorNumber = errno;
        struct stat info {};
        if (errorNumber != EEXIST)
            return SystemErrorText(errorNumber);
        if (::stat(name.constData(), &info) != 0)
            return SystemErrorText(errno);
        if (!S_ISDIR(info.st_mode))
            return SystemErrorText(ENOTDIR);
    }
    return std::nullopt;
#else
    return MakeWindowsDirectories(absolute);
#endif
}

void IgnoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

int PrepareStandardOutput()
{
#ifdef Q_OS_UNIX
    std::signal(SIGPIPE, SIG_IGN);
    if (::fcntl(STDOUT_FILENO, F_GETFD) >= 0 || errno != EBADF)
        return 0;
    // The lowest free number is 1 here, unless standard input is closed too.
    const int held = ::open("/dev/null", O_WRONLY);
    if (held >= 0 && held != STDOUT_FILENO) {
        ::dup2(held, STDOUT_FILENO);
        ::close(held);
    }
    return EBADF;
#else
    return 0;
#endif
}

int WriteStandardOutput(const QByteArray& bytes)
{
#ifdef Q_OS_UNIX
    if (!WriteAll(STDOUT_FILENO, bytes))
        return errno;
    // Some file systems report a failed write only when the file is closed.
    return ::close(STDOUT_FILENO) == 0 ? 0 : errno;
#else
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout)
            != std::size_t(bytes.size())
        || std::fflush(stdout) != 0)
        return errno ? errno : EIO;
    return 0;
#endif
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
#ifdef EPIPE
    case EPIPE:
        return QStringLiteral("書き込み先が閉じられました。");
#endif
    case EBADF:
        return QStringLiteral("書き込み先が開かれていません。");
    default:
        return QStringLiteral("システムエラーが起きました（エラー番号 %1）。").arg(errorNumber);
    }
}

QString NotRegularFileText()
{
    return QStringLiteral("通常のファイルではありません。");
}

} // namespace soramina
