#include "platform/files_windows.h"

#ifdef Q_OS_WIN

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <algorithm>
#include <cerrno>

namespace soramina {
namespace {

// The path for the system's wide file calls. An absolute path takes the long form (\\?\C:\...
// or \\?\UNC\server\share\...), which the calls take past 260 characters, as Qt's own file
// calls do; that form is used as it stands, so the path is cleaned first. A device path
// (\\.\ or \\?\) and a relative path stay as they are.
std::wstring WidePath(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    if (native.startsWith(QLatin1String("\\\\.\\")) || native.startsWith(QLatin1String("\\\\?\\")))
        return native.toStdWString();
    const QString clean = QDir::toNativeSeparators(QDir::cleanPath(path));
    const bool drive = clean.size() >= 3 && clean.at(0).isLetter()
        && clean.at(1) == QLatin1Char(':') && clean.at(2) == QLatin1Char('\\');
    if (drive)
        return (QStringLiteral("\\\\?\\") + clean).toStdWString();
    if (clean.startsWith(QLatin1String("\\\\")))
        return (QStringLiteral("\\\\?\\UNC\\") + clean.mid(2)).toStdWString();
    return native.toStdWString();
}

// Closes the handle when it goes out of scope.
class Handle
{
public:
    explicit Handle(HANDLE handle)
        : handle_(handle)
    { }
    ~Handle()
    {
        if (valid())
            ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    void reset(HANDLE handle)
    {
        if (valid())
            ::CloseHandle(handle_);
        handle_ = handle;
    }
    // Closes now; false (GetLastError set) when closing reports an error.
    bool close()
    {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle == INVALID_HANDLE_VALUE || ::CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

FileRead ErrorRead(DWORD error)
{
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return {};
    return {FileReadStatus::Unreadable, {}, WindowsErrorText(error)};
}

bool WriteAll(HANDLE file, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        DWORD wrote = 0;
        if (!::WriteFile(file, bytes.constData() + done, chunk, &wrote, nullptr))
            return false;
        done += wrote;
    }
    return true;
}

// A new file beside the target that no other run uses: CREATE_NEW refuses an existing name.
std::optional<std::wstring> CreateTemporaryBeside(const std::wstring& target, Handle& file)
{
    const DWORD process = ::GetCurrentProcessId();
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::wstring name = target + L"." + std::to_wstring(process) + L"-"
            + std::to_wstring(::GetTickCount64() + attempt) + L".tmp";
        const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            file.reset(handle);
            return name;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return std::nullopt;
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return std::nullopt;
}

// Why a rename over the target was refused: Windows says "access denied" also when another
// program holds the target open without letting others delete it.
DWORD RenameError(const std::wstring& target, DWORD error)
{
    if (error != ERROR_ACCESS_DENIED)
        return error;
    Handle probe(::CreateFileW(target.c_str(), DELETE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!probe.valid() && ::GetLastError() == ERROR_SHARING_VIOLATION)
        return ERROR_SHARING_VIOLATION;
    return error;
}

} // namespace

FileRead ReadWindowsFile(const QString& path, qsizetype maxBytes)
{
    const std::wstring name = WidePath(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return ErrorRead(::GetLastError());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return {FileReadStatus::Unreadable, {}, NotRegularFileText()};
    Handle file(::CreateFileW(name.c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return ErrorRead(::GetLastError());
    // A device name (CON, NUL, a pipe) is never read.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK)
        return {FileReadStatus::Unreadable, {}, NotRegularFileText()};
    LARGE_INTEGER size {};
    QByteArray bytes;
    if (::GetFileSizeEx(file.get(), &size))
        bytes.resize(std::min<qsizetype>(maxBytes, std::max<qsizetype>(size.QuadPart, 0)));
    qsizetype used = 0;
    while (used < maxBytes) {
        if (used == bytes.size())
            bytes.resize(std::min<qsizetype>(maxBytes, std::max<qsizetype>(used * 2, 4096)));
        const DWORD want
            = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - used, 1 << 20));
        DWORD got = 0;
        // A failed read is the file's error, never the end of a shorter file.
        if (!::ReadFile(file.get(), bytes.data() + used, want, &got, nullptr))
            return ErrorRead(::GetLastError());
        if (got == 0)
            break;
        used += got;
    }
    bytes.truncate(used);
    return {FileReadStatus::Ok, bytes, {}};
}

std::optional<QString> ReplaceWindowsFile(const QString& path, const QByteArray& bytes)
{
    const std::wstring target = WidePath(path);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return NotRegularFileText();
        // A read-only file is kept, though its folder would let a rename replace it.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return WindowsErrorText(ERROR_ACCESS_DENIED);
    } else if (const DWORD error = ::GetLastError();
               error != ERROR_FILE_NOT_FOUND) {
        return WindowsErrorText(error);
    }
    Handle file(INVALID_HANDLE_VALUE);
    const std::optional<std::wstring> temporary = CreateTemporaryBeside(target, file);
    if (!temporary)
        return WindowsErrorText(::GetLastError());
    // The content reaches the disk before the rename makes it the file; the rename itself is
    // written through before MoveFileExW returns.
    const bool written = WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get())
        && file.close()
        && ::MoveFileExW(temporary->c_str(), target.c_str(),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!written) {
        const DWORD error = RenameError(target, ::GetLastError());
        file.close();
        ::DeleteFileW(temporary->c_str());
        return WindowsErrorText(error);
    }
    return std::nullopt;
}

std::optional<QString> MakeWindowsDirectories(const QString& absolute)
{
    // The root (C:/ or //server/share/) exists or not; each part below it is made in turn.
    const QString path = QDir::fromNativeSeparators(absolute);
    qsizetype rootEnd = 0;
    if (path.startsWith(QLatin1String("//"))) {
        const qsizetype share = path.indexOf(QLatin1Char('/'), 2);
        rootEnd = share < 0 ? path.size() : path.indexOf(QLatin1Char('/'), share + 1);
        if (rootEnd < 0)
            rootEnd = path.size();
    } else {
        rootEnd = path.indexOf(QLatin1Char('/'));
        if (rootEnd < 0)
            rootEnd = path.size();
    }
    QString made = path.left(rootEnd);
    const QStringList parts = path.mid(rootEnd).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        made += QLatin1Char('/') + part;
        const std::wstring name = WidePath(made);
        if (::CreateDirectoryW(name.c_str(), nullptr))
            continue;
        const DWORD error = ::GetLastError();
        // A folder that exists may also answer "access denied" (a drive's root, a folder the
        // user may list but not change): only what is there decides.
        const DWORD attributes = ::GetFileAttributesW(name.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
            return WindowsErrorText(ERROR_DIRECTORY);
        return WindowsErrorText(error);
    }
    return std::nullopt;
}

QString WindowsErrorText(unsigned long error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return SystemErrorText(EACCES);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return SystemErrorText(ENOSPC);
    case ERROR_WRITE_PROTECT:
        return SystemErrorText(EROFS);
    case ERROR_FILE_TOO_LARGE:
        return SystemErrorText(EFBIG);
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
    case ERROR_NOT_READY:
        return SystemErrorText(EIO);
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return QStringLiteral("ファイル名またはフォルダ名に使えない文字があります。");
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
        return SystemErrorText(ENOENT);
    case ERROR_DIRECTORY:
        return SystemErrorText(ENOTDIR);
    case ERROR_FILENAME_EXCED_RANGE:
        return SystemErrorText(ENAMETOOLONG);
    case ERROR_TOO_MANY_OPEN_FILES:
        return SystemErrorText(EMFILE);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return SystemErrorText(ENOMEM);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return QStringLiteral("ほかのプログラムがファイルを開いているため、使えません。");
    default:
        return QStringLiteral("システムエラーが起きました（Windows のエラー番号 %1）。").arg(error);
    }
}

} // namespace soramina

#endif
