// Whole-file replacement on Windows: a temporary file beside the target, renamed over it
// (built for Windows only).
#ifdef _WIN32

#include "platform/file_replace.h"

#include "platform/system_error_text.h"
#include "platform/windows_handle.h"

#include <QRandomGenerator>
#include <QStringList>

#include <iterator>

namespace soramina {
namespace {

// A new file beside the target that no other run uses: CREATE_NEW refuses an existing name.
// The name is short and of its own, not the target's with more after it, so that a target of
// the longest legal name (255 characters) has one too.
std::optional<std::wstring> CreateTemporaryBeside(const std::wstring& target, Handle& file)
{
    static constexpr wchar_t kLetters[]
        = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::wstring directory = target.substr(0, target.find_last_of(L"\\/") + 1);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::wstring name = directory + L".soramina-";
        for (int i = 0; i < 6; ++i)
            name += kLetters[QRandomGenerator::system()->bounded(int(std::size(kLetters) - 1))];
        file = AdoptHandle(::CreateFileW(
            name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file)
            return name;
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
    const Handle probe = AdoptHandle(::CreateFileW(target.c_str(), DELETE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!probe && ::GetLastError() == ERROR_SHARING_VIOLATION)
        return ERROR_SHARING_VIOLATION;
    return error;
}

} // namespace

std::optional<QString> ReplaceSystemFile(const QString& path, const QByteArray& bytes)
{
    const std::wstring target = WidePath(path);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return NotRegularFileText();
        // A read-only file is kept, though its folder would let a rename replace it.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return WindowsErrorText(ERROR_ACCESS_DENIED);
    } else if (const DWORD error = ::GetLastError(); error != ERROR_FILE_NOT_FOUND) {
        return WindowsErrorText(error);
    }
    Handle file;
    const std::optional<std::wstring> temporary = CreateTemporaryBeside(target, file);
    if (!temporary)
        return WindowsErrorText(::GetLastError());
    // The content reaches the disk before the rename makes it the file; the rename itself is
    // written through before MoveFileExW returns.
    const bool written = WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get())
        && CloseNow(file)
        && ::MoveFileExW(
            temporary->c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!written) {
        const DWORD error = RenameError(target, ::GetLastError());
        CloseNow(file);
        ::DeleteFileW(temporary->c_str());
        return WindowsErrorText(error);
    }
    return std::nullopt;
}

std::optional<QString> MakeSystemDirectories(const QString& absolute)
{
    // The root (C:/ or //server/share/) exists or not; each part below it is made in turn.
    qsizetype rootEnd = 0;
    if (absolute.startsWith(QLatin1String("//"))) {
        const qsizetype share = absolute.indexOf(QLatin1Char('/'), 2);
        rootEnd = share < 0 ? absolute.size() : absolute.indexOf(QLatin1Char('/'), share + 1);
        if (rootEnd < 0)
            rootEnd = absolute.size();
    } else {
        rootEnd = absolute.indexOf(QLatin1Char('/'));
        if (rootEnd < 0)
            rootEnd = absolute.size();
    }
    QString made = absolute.left(rootEnd);
    const QStringList parts = absolute.mid(rootEnd).split(QLatin1Char('/'), Qt::SkipEmptyParts);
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

} // namespace soramina

#endif
