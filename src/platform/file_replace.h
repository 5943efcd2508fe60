#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace soramina {

// Replaces the file with the bytes through a temporary file in the same directory that is
// written, flushed and synced to disk and then renamed over it (the directory synced too, on
// POSIX systems), so that no temporary file is left on any failure and the old content stays
// whole on every failure before the rename. On POSIX systems a symbolic link stays a link: the
// file it leads to is replaced (or made, for a link that leads nowhere yet). On failure returns
// false and, when given, sets *error to the reason in Japanese; when only the sync of the
// directory failed, the file is already replaced and the reason says so.
bool ReplaceFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// Makes the directory and the missing ones above it, one by one, so that the reason is the
// system's own and names the real obstacle (a file on the way, a missing permission, a full
// disk); the reason in Japanese when that fails.
std::optional<QString> MakeDirectories(const QString& path);

// For programs that write files: a write past the file size limit (ulimit -f) then fails
// with EFBIG, which the program reports, instead of the signal ending the program with the
// temporary file left behind.
void IgnoreFileSizeSignal();

// The system's own parts of the above (file_replace_posix.cpp, file_replace_windows.cpp):
// nothing when the file was replaced, else the reason; the path is possible.
std::optional<QString> ReplaceSystemFile(const QString& path, const QByteArray& bytes);
// Nothing when the directory (a clean absolute path, with "/") and those above it exist or
// were made, else the reason.
std::optional<QString> MakeSystemDirectories(const QString& absolute);

} // namespace soramina
