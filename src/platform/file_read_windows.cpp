// Bounded reads of regular files on Windows (built for it only).
#ifdef _WIN32

#include "platform/file_read.h"

#include "platform/bounded_read.h"
#include "platform/system_error_text.h"
#include "platform/windows_handle.h"

#include <algorithm>

namespace soramina {
namespace {

FileRead ErrorRead(DWORD error)
{
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return {};
    return {FileReadStatus::Unreadable, {}, WindowsErrorText(error)};
}

} // namespace

FileRead ReadRegularFile(const QString& foundPath, qsizetype maxBytes)
{
    const std::wstring name = WidePath(foundPath);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return ErrorRead(::GetLastError());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return {FileReadStatus::Unreadable, {}, NotRegularFileText()};
    const Handle file = AdoptHandle(::CreateFileW(name.c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return ErrorRead(::GetLastError());
    // A device name (CON, NUL, a pipe) is never read.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK)
        return {FileReadStatus::Unreadable, {}, NotRegularFileText()};
    LARGE_INTEGER size {};
    if (!::GetFileSizeEx(file.get(), &size))
        size.QuadPart = 0;
    DWORD readError = 0;
    const std::optional<QByteArray> bytes
        = ReadBounded(size.QuadPart, maxBytes, [&](char* into, qsizetype room) -> qsizetype {
              const DWORD want = static_cast<DWORD>(std::min<qsizetype>(room, 1 << 20));
              DWORD got = 0;
              // A failed read is the file's error, never the end of a shorter file.
              if (!::ReadFile(file.get(), into, want, &got, nullptr)) {
                  readError = ::GetLastError();
                  return -1;
              }
              return got;
          });
    if (!bytes)
        return ErrorRead(readError);
    return {FileReadStatus::Ok, *bytes, {}};
}

} // namespace soramina

#endif
