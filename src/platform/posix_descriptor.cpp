// The descriptor helpers the POSIX file parts share (built for POSIX systems only).
#ifndef _WIN32

#include "platform/posix_descriptor.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace soramina {

Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool Descriptor::close()
{
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote
            = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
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

} // namespace soramina

#endif
