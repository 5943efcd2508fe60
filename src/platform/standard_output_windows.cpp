// Checked writes to standard output on Windows (built for it only).
#ifdef _WIN32

#include "platform/standard_output.h"

#include <cerrno>
#include <cstdio>

namespace soramina {

int PrepareStandardOutput()
{
    return 0;
}

int WriteStandardOutput(const QByteArray& bytes)
{
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout)
            != std::size_t(bytes.size())
        || std::fflush(stdout) != 0)
        return errno ? errno : EIO;
    return 0;
}

int WriteStandardOutputPart(const QByteArray& bytes)
{
    return WriteStandardOutput(bytes);
}

} // namespace soramina

#endif
