// The file identity on POSIX systems (built for them only).
#ifndef _WIN32

#include "platform/file_identity.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace soramina {

FileIdentity IdentifyFoundFile(const QString& foundPath)
{
    struct stat info
    {
    };
    // stat follows links. A missing file, or a path through a non-folder, stays Missing; any other
    // failure, such as denied permission, is Other.
    if (::stat(QFile::encodeName(foundPath).constData(), &info) != 0) {
        FileIdentity identity;
        if (errno != ENOENT && errno != ENOTDIR)
            identity.kind = FileIdentity::Kind::Other;
        return identity;
    }
    FileIdentity identity;
    identity.kind = S_ISREG(info.st_mode) ? FileIdentity::Kind::Regular : FileIdentity::Kind::Other;
    identity.size = info.st_size;
    // Seconds times 10^9 plus the nanosecond part: 2 s and 5 ns give 2000000005.
    identity.modifiedNs
        = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + std::int64_t(info.st_mtim.tv_nsec);
    identity.changedNs
        = std::int64_t(info.st_ctim.tv_sec) * 1000000000 + std::int64_t(info.st_ctim.tv_nsec);
    // The whole st_mode, with the file type bits beside the permissions.
    identity.access = std::uint32_t(info.st_mode);
    identity.volume = std::uint64_t(info.st_dev);
    identity.file = std::uint64_t(info.st_ino);
    return identity;
}

} // namespace soramina

#endif
