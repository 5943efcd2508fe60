/*
 * Returns Missing for an empty or NUL-containing path; otherwise reads the start of the
 * case-resolved path.
 */
#include "platform/file_read.h"

#include "platform/file_lookup.h"

namespace soramina {

FileRead ReadFileHead(const QString& path, qsizetype maxBytes)
{
    if (path.isEmpty() || IsImpossiblePath(path))
        return {};
    return ReadRegularFile(ResolveCaseInsensitive(path), maxBytes);
}

} // namespace soramina
