#pragma once

// The file operations of platform/files.h on Windows, through the system's own calls.

#include "platform/files.h"

#include <QtGlobal>

#ifdef Q_OS_WIN

#include <optional>

namespace soramina {

// The start of a regular file (the path already resolved): see ReadFileHead.
FileRead ReadWindowsFile(const QString& path, qsizetype maxBytes);

// Nothing when the file was replaced, else the reason: see ReplaceFileAtomically.
std::optional<QString> ReplaceWindowsFile(const QString& path, const QByteArray& bytes);

// Makes the directory (an absolute path) and the missing ones above it, one by one, so that the
// reason is the system's own; nothing when they exist, else the reason.
std::optional<QString> MakeWindowsDirectories(const QString& absolute);

// The reason of a Windows error code (GetLastError) as one Japanese sentence.
QString WindowsErrorText(unsigned long error);

} // namespace soramina

#endif
