#pragma once

// The Windows file calls the file parts share. Windows only.

#ifdef _WIN32

#include <QByteArray>
#include <QString>

#include <windows.h>

#include <memory>
#include <string>

namespace soramina {

struct HandleCloser
{
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};

// A handle closed when it goes out of scope; empty when the call that made it failed.
using Handle = std::unique_ptr<void, HandleCloser>;

// Owns what CreateFileW returned: its failure, INVALID_HANDLE_VALUE, becomes an empty handle.
// GetLastError stays as the call left it.
Handle AdoptHandle(HANDLE handle);

// Closes now; false (GetLastError set) when closing reports an error.
bool CloseNow(Handle& handle);

// Writes everything, in pieces of at most 1 MiB; false (GetLastError set) on failure.
bool WriteAll(HANDLE file, const QByteArray& bytes);

// The path for the system's wide file calls. An absolute path takes the long form (\\?\C:\...
// or \\?\UNC\server\share\...), which the calls take past 260 characters, as Qt's own file
// calls do; that form is used as it stands, so the path is cleaned first. A device path
// (\\.\ or \\?\) and a relative path stay as they are.
std::wstring WidePath(const QString& path);

} // namespace soramina

#endif
