#include "faults/small_tmpfs.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace soramina {
namespace {

std::string Failed(const char* step)
{
    return std::string(step) + ": " + std::strerror(errno);
}

bool WriteProcFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool wrote = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return wrote;
}

// Becomes root of a new user namespace with a mount namespace of its own.
std::string EnterUserNamespace()
{
    // The ids outside, read before the namespace maps them away.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return Failed("unshare");
    // An unprivileged namespace may map only its own ids, and its groups only once setgroups is
    // denied.
    if (!WriteProcFile("/proc/self/setgroups", "deny") && errno != ENOENT)
        return Failed("setgroups");
    if (!WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1"))
        return Failed("uid_map");
    if (!WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return Failed("gid_map");
    return {};
}

} // namespace

std::string MountSmallTmpfs(const QString& folder, const QString& options)
{
    // Root takes a mount namespace of its own directly: a chroot, where CI may run as root,
    // allows no user namespace.
    const bool asRoot = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0;
    if (!asRoot) {
        const std::string failed = EnterUserNamespace();
        if (!failed.empty())
            return failed;
    }
    // Mounts made here stay here. A chroot's root may be no mount point, whose propagation
    // cannot be set: there the tmpfs may be seen outside too, until UnmountSmallTmpfs.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        && !(asRoot && errno == EINVAL))
        return Failed("private mounts");
    const QByteArray data = options.toLatin1() + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
            data.constData())
        != 0)
        return Failed("mount");
    return {};
}

bool UnmountSmallTmpfs(const QString& folder)
{
    return ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH) == 0;
}

bool FillFileSystem(const QString& path, qint64 leaveBytes)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).path());
    struct statvfs info
    {
    };
    if (::statvfs(folder.constData(), &info) != 0)
        return false;
    const qint64 free = qint64(info.f_bavail) * qint64(info.f_frsize);
    if (free < leaveBytes)
        return false;
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    qint64 left = free - leaveBytes;
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t wrote = ::write(fd, block.constData(), size_t(qMin<qint64>(left, 4096)));
        ok = wrote > 0;
        left -= wrote;
    }
    return ::close(fd) == 0 && ok;
}

} // namespace soramina
