// Bounded reads of regular files on POSIX systems (built for them only).
#ifndef _WIN32

#include "platform/file_read.h"

#include "platform/bounded_read.h"
#include "platform/posix_descriptor.h"
#include "platform/system_error_text.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace soramina {
namespace {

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

} // namespace

FileRead ReadRegularFile(const QString& foundPath, qsizetype maxBytes)
{
    const QByteArray name = QFile::encodeName(foundPath);
    struct stat info
    {
    };
    // Checked before opening, so that no device is ever opened; O_NONBLOCK keeps a FIFO put in
    // its place in between from blocking the open, and fstat then refuses it.
    if (::stat(name.constData(), &info) != 0)
        return ErrorRead(errno);
    if (!S_ISREG(info.st_mode))
        return Unreadable(NotRegularFileText());
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return ErrorRead(errno);
    return ReadOpenRegularFile(fd.get(), maxBytes);
}

FileRead ReadOpenRegularFile(int fd, qsizetype maxBytes)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return Unreadable(SystemErrorText(errno));
    if (!S_ISREG(info.st_mode))
        return Unreadable(NotRegularFileText());
    int readError = 0;
    const std::optional<QByteArray> bytes
        = ReadBounded(info.st_size, maxBytes, [&](char* into, qsizetype size) -> qsizetype {
              for (;;) {
                  const ssize_t got = ::read(fd, into, static_cast<std::size_t>(size));
                  if (got < 0 && errno == EINTR)
                      continue;
                  readError = got < 0 ? errno : 0;
                  return got;
              }
          });
    if (!bytes)
        return Unreadable(SystemErrorText(readError));
    return {FileReadStatus::Ok, *bytes, {}};
}

} // namespace soramina

#endif
