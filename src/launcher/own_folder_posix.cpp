/*
 * Implements OwnFolder on POSIX through directory descriptors. Prepare makes the folders above,
 * opens the parent by path, and hands it to OpenBelow, which makes and opens the folder itself
 * with O_NOFOLLOW; folder() calls OpenBelow again on the held descriptor. Every later look, read,
 * replace and removal then goes through fstatat, openat, renameat or unlinkat relative to that
 * descriptor, with AT_SYMLINK_NOFOLLOW or O_NOFOLLOW, so a name swapped for a link is refused
 * rather than followed. An OwnFolder without a handle (Link or Failed) answers each call as
 * missing or refused.
 */
#include "launcher/own_folder.h"

#include "platform/file_contract.h"
#include "platform/file_replace.h"
#include "platform/posix_descriptor.h"
#include "platform/system_error_text.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace soramina {

// Owns the open folder's descriptor for as long as the OwnFolder holding this Handle lives.
struct OwnFolder::Handle
{
    explicit Handle(int fd)
        : descriptor(fd)
    { }
    Descriptor descriptor;
};

namespace {

// QFile::encodeName gives the bytes the file system sees; QFile::decodeName is its reverse, used
// when names are listed.
QByteArray Bytes(const QString& name)
{
    return QFile::encodeName(name);
}

// What the entry is, a link never followed; errno set when it is Missing for another reason.
OwnFolder::Kind KindAt(int dirFd, const QByteArray& name, struct stat* info = nullptr)
{
    struct stat found
    {
    };
    // info is filled only when fstatat succeeds, so a Missing result leaves the caller's struct
    // untouched.
    if (::fstatat(dirFd, name.constData(), &found, AT_SYMLINK_NOFOLLOW) != 0)
        return OwnFolder::Kind::Missing;
    if (info)
        *info = found;
    // With AT_SYMLINK_NOFOLLOW the stat describes the link itself, so a link is told apart here
    // before its target's type can matter.
    if (S_ISLNK(found.st_mode))
        return OwnFolder::Kind::Link;
    return S_ISREG(found.st_mode) ? OwnFolder::Kind::File : OwnFolder::Kind::Other;
}

// The names in the folder, read through a descriptor of its own so that the folder's stays.
QList<QByteArray> EntryNames(int dirFd)
{
    QList<QByteArray> names;
    // fdopendir takes over the descriptor it is given and closedir closes it, so a fresh
    // descriptor onto "." is opened rather than passing dirFd.
    const int listed = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return names;
    DIR* dir = ::fdopendir(listed);
    // On fdopendir failure the descriptor is still ours and must be closed here.
    if (!dir) {
        ::close(listed);
        return names;
    }
    // readdir returns null both at the end and on error; either ends the list, so a failed listing
    // yields fewer names without a report.
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(dir);
    return names;
}

// Returns the new file's descriptor, or -1 with errno set; name holds the last name tried. O_CREAT
// with O_EXCL makes only a new file, and O_NOFOLLOW refuses even a dangling link under that name.
int CreateTemporary(int dirFd, QByteArray& name)
{
    static constexpr char kLetters[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Only a name already taken (EEXIST) is retried; after 100 taken names errno is still EEXIST
    // from the last openat.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = ".soramina-";
        for (int i = 0; i < 6; ++i)
            name += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
        const int fd = ::openat(dirFd, name.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

OwnFolder::OwnFolder(State state, QString path, QString reason, std::unique_ptr<Handle> handle)
    : state_(state)
    , path_(std::move(path))
    , reason_(std::move(reason))
    , handle_(std::move(handle))
{ }

// Defaulted here, where Handle is complete, as std::unique_ptr needs for its destructor.
OwnFolder::OwnFolder(OwnFolder&&) noexcept = default;
OwnFolder& OwnFolder::operator=(OwnFolder&&) noexcept = default;
OwnFolder::~OwnFolder() = default;

struct OwnFolderAccess
{
    static OwnFolder Make(
        OwnFolder::State state, const QString& path, const QString& reason, int fd = -1)
    {
        // A negative fd gives no handle, which every member reads as an unusable folder.
        return OwnFolder(state, path, reason,
            fd >= 0 ? std::make_unique<OwnFolder::Handle>(fd)
                    : std::unique_ptr<OwnFolder::Handle>());
    }

    static OwnFolder OpenBelow(int parentFd, const QString& path, const QString& name);
};

// The folder `name` in the open folder parentFd, made when missing, opened without following a
// link: a link put there in between is refused, never followed.
OwnFolder OwnFolderAccess::OpenBelow(int parentFd, const QString& path, const QString& name)
{
    const auto make = &OwnFolderAccess::Make;
    const QByteArray entry = Bytes(name);
    // 0 on success, else mkdirat's errno; EEXIST is the usual case when the folder is already
    // there. The mode is reduced by the umask.
    const int made = ::mkdirat(parentFd, entry.constData(), 0777) == 0 ? 0 : errno;
    const int fd = ::openat(
        parentFd, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0)
        return make(OwnFolder::State::Open, path, {}, fd);
    // Kept before KindAt, whose fstatat may overwrite errno.
    const int openError = errno;
    // The open failed; the entry's own kind tells why: a link becomes State::Link, a non-folder
    // under the name (ENOTDIR) gets its own message.
    switch (KindAt(parentFd, entry)) {
    case OwnFolder::Kind::Link:
        return make(OwnFolder::State::Link, path, {}, -1);
    case OwnFolder::Kind::File:
    case OwnFolder::Kind::Other:
        if (openError == ENOTDIR)
            return make(OwnFolder::State::Failed, path,
                QStringLiteral("同じ名前のファイルがあるため、フォルダを作れません。"), -1);
        break;
    case OwnFolder::Kind::Missing:
        break;
    }
    // mkdirat's error is the telling one unless it succeeded or found the name taken; e.g. EACCES
    // from mkdirat is shown instead of the open's ENOENT.
    return make(OwnFolder::State::Failed, path,
        QStringLiteral("フォルダを作れません。")
            + SystemErrorText(made != 0 && made != EEXIST ? made : openError),
        -1);
}

OwnFolder OwnFolder::Prepare(const QString& path)
{
    const auto make = &OwnFolderAccess::Make;
    // path() is the parent and fileName() the last part: for "/h/.local/share/soramina",
    // "/h/.local/share" and "soramina".
    const QFileInfo info(path);
    const QString parent = info.path();
    if (const std::optional<QString> reason = MakeDirectories(parent))
        return make(State::Failed, path, QStringLiteral("フォルダを作れません。") + *reason, -1);
    // Opened without O_NOFOLLOW: links above the folder are the user's and are followed.
    // OpenBelow's descriptor stays valid after this one is closed.
    const Descriptor parentFd(
        ::open(Bytes(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    if (parentFd.get() < 0)
        return make(State::Failed, path,
            QStringLiteral("フォルダを作れません。") + SystemErrorText(errno), -1);
    return OwnFolderAccess::OpenBelow(parentFd.get(), path, info.fileName());
}

QString OwnFolder::nameThere(const QString& name) const
{
    if (!handle_)
        return name;
    const int fd = handle_->descriptor.get();
    struct stat info
    {
    };
    // An exact name that exists, of any kind including a link, is returned as asked without
    // listing the folder.
    if (::fstatat(fd, Bytes(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return name;
    for (const QByteArray& entry : EntryNames(fd)) {
        const QString there = QFile::decodeName(entry);
        // The byte comparison skips names whose decoding does not round-trip; among names
        // differing only in case, the first in readdir order wins, e.g. "DRIVER" for "driver".
        if (there.compare(name, Qt::CaseInsensitive) == 0 && Bytes(there) == entry)
            return there;
    }
    return name;
}

OwnFolder::Kind OwnFolder::kind(const QString& exactName) const
{
    if (!handle_)
        return Kind::Missing;
    return KindAt(handle_->descriptor.get(), Bytes(exactName));
}

OwnFolder OwnFolder::folder(const QString& exactName) const
{
    const QString below = path_ + QLatin1Char('/') + exactName;
    // Without a handle the sub-folder inherits this folder's state and reason, so a Link parent
    // gives Link children.
    if (!handle_)
        return OwnFolderAccess::Make(state_, below, reason_);
    return OwnFolderAccess::OpenBelow(handle_->descriptor.get(), below, exactName);
}

FileRead OwnFolder::read(const QString& exactName, qsizetype maxBytes) const
{
    if (!handle_)
        return {};
    const int dirFd = handle_->descriptor.get();
    const QByteArray name = Bytes(exactName);
    // The default FileRead stands for a missing file; links and other kinds are refused before any
    // open.
    switch (KindAt(dirFd, name)) {
    case Kind::Missing:
        return {};
    case Kind::Link:
    case Kind::Other:
        return {FileReadStatus::Unreadable, {}, NotRegularFileText()};
    case Kind::File:
        break;
    }
    // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO put here since the look is refused, not
    // followed or waited on.
    const Descriptor fd(::openat(
        dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return {FileReadStatus::Unreadable, {}, SystemErrorText(errno)};
    return ReadOpenRegularFile(fd.get(), maxBytes);
}

std::optional<QString> OwnFolder::replace(const QString& exactName, const QByteArray& bytes) const
{
    if (!handle_)
        return SystemErrorText(ENOENT);
    const int dirFd = handle_->descriptor.get();
    const QByteArray name = Bytes(exactName);
    struct stat old
    {
    };
    // old keeps the existing file's mode for the temporary file.
    const Kind there = KindAt(dirFd, name, &old);
    if (there == Kind::Link || there == Kind::Other)
        return NotRegularFileText();
    const bool exists = there == Kind::File;
    // A file the user may not write is not replaced either, though the folder would allow it.
    if (exists && ::faccessat(dirFd, name.constData(), W_OK, AT_EACCESS) != 0)
        return SystemErrorText(errno);
    QByteArray temporary;
    // From the temporary file's making to its rename or removal, a signal waits.
    const CriticalWriteSection section;
    Descriptor fd(CreateTemporary(dirFd, temporary));
    if (fd.get() < 0)
        return SystemErrorText(errno);
    // The rename replaces the entry itself: a link put in its place meanwhile is replaced, never
    // followed.
    const bool written = (!exists || ::fchmod(fd.get(), old.st_mode & 07777) == 0)
        && WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.close()
        && ::renameat(dirFd, temporary.constData(), dirFd, name.constData()) == 0;
    if (!written) {
        // Saved before unlinkat, which may change errno.
        const int errorNumber = errno;
        ::unlinkat(dirFd, temporary.constData(), 0);
        return SystemErrorText(errorNumber);
    }
    // Syncing the folder makes the rename itself durable; EINVAL and EROFS come from file systems
    // that cannot sync a folder and are not reported. A reason returned here means the file is
    // already replaced.
    if (::fsync(dirFd) != 0 && errno != EINVAL && errno != EROFS)
        return QStringLiteral("新しい内容に置き換えましたが、ディスクへの保存を確かめられません。")
            + SystemErrorText(errno);
    return std::nullopt;
}

void OwnFolder::removeLeftovers() const
{
    if (!handle_)
        return;
    const int dirFd = handle_->descriptor.get();
    // E.g. at time 1000, before is 400: a leftover last modified at 399 is removed, one at 400 is
    // kept.
    const time_t before = ::time(nullptr) - kLeftoverAgeSeconds;
    for (const QByteArray& entry : EntryNames(dirFd)) {
        struct stat info
        {
        };
        // Only regular files of the leftover form are removed; unlinkat removes the entry itself,
        // and its failure is ignored.
        if (IsLeftoverName(QFile::decodeName(entry)) && KindAt(dirFd, entry, &info) == Kind::File
            && info.st_mtime < before)
            ::unlinkat(dirFd, entry.constData(), 0);
    }
}

} // namespace soramina
