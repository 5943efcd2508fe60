// The file identity on Windows (built for it only).
#ifdef _WIN32

#include "platform/file_identity.h"

#include "platform/windows_handle.h"

namespace soramina {

FileIdentity IdentifyFoundFile(const QString& foundPath)
{
    // Opened for its attributes only, sharing everything, so that the host's writes and renames
    // never meet a file held by the viewer; a folder opens too (backup semantics) and is Other.
    const Handle file = AdoptHandle(::CreateFileW(WidePath(foundPath).c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    FileIdentity identity;
    if (!file) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            identity.kind = FileIdentity::Kind::Other;
        return identity;
    }
    BY_HANDLE_FILE_INFORMATION info {};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK
        || !::GetFileInformationByHandle(file.get(), &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        identity.kind = FileIdentity::Kind::Other;
        return identity;
    }
    // The change time (attributes and security too) is only in the basic information.
    FILE_BASIC_INFO basic {};
    if (!::GetFileInformationByHandleEx(file.get(), FileBasicInfo, &basic, sizeof basic)) {
        identity.kind = FileIdentity::Kind::Other;
        return identity;
    }
    identity.kind = FileIdentity::Kind::Regular;
    identity.size = std::int64_t((std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    const std::uint64_t ticks = (std::uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32)
        | info.ftLastWriteTime.dwLowDateTime;
    // File times count 100 ns steps from 1601; the Unix epoch is 11644473600 s later.
    constexpr std::int64_t kUnixEpochTicks = 116444736000000000;
    identity.modifiedNs = (std::int64_t(ticks) - kUnixEpochTicks) * 100;
    identity.changedNs = (std::int64_t(basic.ChangeTime.QuadPart) - kUnixEpochTicks) * 100;
    identity.access = info.dwFileAttributes;
    identity.volume = info.dwVolumeSerialNumber;
    identity.file = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return identity;
}

} // namespace soramina

#endif
