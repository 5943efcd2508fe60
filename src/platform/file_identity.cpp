/*
 * Resolves a path without regard to case, then identifies the file found there.
 */
#include "platform/file_identity.h"

#include "platform/file_lookup.h"

namespace soramina {

FileIdentity IdentifyFile(const QString& path)
{
    // Empty or impossible paths stay Missing.
    if (path.isEmpty() || IsImpossiblePath(path))
        return {};
    return IdentifyFoundFile(ResolveCaseInsensitive(path));
}

} // namespace soramina
