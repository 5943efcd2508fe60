/*
 * Passes atomic replacement and directory making to the system's own code. A path with a NUL gets
 * the missing-file reason, and a directory path is first made absolute and clean, with "/"
 * separators.
 */
#include "platform/file_replace.h"

#include "platform/file_lookup.h"
#include "platform/system_error_text.h"

#include <QDir>

#include <cerrno>
#include <csignal>

namespace soramina {

bool ReplaceFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const std::optional<QString> failure
        = IsImpossiblePath(path) ? SystemErrorText(ENOENT) : ReplaceSystemFile(path, bytes);
    // The reason is stored only when the caller gave a place for it.
    if (failure && error)
        *error = *failure;
    return !failure;
}

std::optional<QString> MakeDirectories(const QString& path)
{
    return MakeSystemDirectories(
        QDir::fromNativeSeparators(QDir::cleanPath(QDir(path).absolutePath())));
}

void IgnoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace soramina
