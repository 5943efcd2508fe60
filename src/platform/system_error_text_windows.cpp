// The Japanese texts of system errors on Windows (built for it only).
#ifdef _WIN32

#include "platform/system_error_text.h"

#include <windows.h>

#include <cerrno>

namespace soramina {

// Windows codes with a matching errno reuse SystemErrorText, so both systems print the same
// sentence. Only invalid names and sharing or lock violations get sentences of their own here.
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
    // Checksum, sector, read, write, device and not-ready failures are all reported as one disk
    // read/write error.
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
    // A missing network path or drive is reported like a missing file or folder.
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
        // The fallback says the number is a Windows code, which keeps it apart from the errno
        // fallback of SystemErrorText.
        return QStringLiteral("システムエラーが起きました（Windows のエラー番号 %1）。").arg(error);
    }
}

} // namespace soramina

#endif
