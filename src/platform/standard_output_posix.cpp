// Checked writes to standard output on POSIX systems (built for them only).
#ifndef _WIN32

#include "platform/standard_output.h"

#include "platform/posix_descriptor.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace soramina {

int PrepareStandardOutput()
{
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
}

int WriteStandardOutput(const QByteArray& bytes)
{
    if (!WriteAll(STDOUT_FILENO, bytes))
        return errno;
    // Some file systems report a failed write only when the file is closed.
    return ::close(STDOUT_FILENO) == 0 ? 0 : errno;
}

int WriteStandardOutputPart(const QByteArray& bytes)
{
    return WriteAll(STDOUT_FILENO, bytes) ? 0 : errno;
}

} // namespace soramina

#endif
