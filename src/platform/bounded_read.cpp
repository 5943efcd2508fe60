/*
 * Fills a buffer through the caller's read function, growing it as it fills, until end of file or
 * maxBytes.
 */
#include "platform/bounded_read.h"

#include <algorithm>

namespace soramina {

std::optional<QByteArray> ReadBounded(
    qsizetype sizeHint, qsizetype maxBytes, const ReadSome& readSome)
{
    QByteArray bytes;
    bytes.resize(std::min<qsizetype>(maxBytes, std::max<qsizetype>(sizeHint, 0)));
    qsizetype used = 0;
    while (used < maxBytes) {
        if (used == bytes.size())
            bytes.resize(std::min<qsizetype>(maxBytes, std::max<qsizetype>(used * 2, 4096)));
        const qsizetype got = readSome(bytes.data() + used, bytes.size() - used);
        // One failed read discards everything read so far.
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        used += got;
    }
    bytes.truncate(used);
    return bytes;
}

} // namespace soramina
