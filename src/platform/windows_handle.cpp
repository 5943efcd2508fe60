// The handle helpers the Windows file parts share (built for Windows only).
#ifdef _WIN32

#include "platform/windows_handle.h"

#include <QDir>

#include <algorithm>

namespace soramina {

Handle AdoptHandle(HANDLE handle)
{
    // CreateFileW reports failure as INVALID_HANDLE_VALUE rather than null; mapping it to null
    // gives the empty handle whose closer is never called.
    return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

bool CloseNow(Handle& handle)
{
    // The handle is released first so the unique_ptr's closer cannot close it a second time. An
    // empty handle counts as closed.
    const HANDLE owned = handle.release();
    return owned == nullptr || ::CloseHandle(owned) != 0;
}

bool WriteAll(HANDLE file, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // Pieces are capped at 1 MiB so each count fits in a DWORD, whatever the array's size.
        const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        DWORD wrote = 0;
        if (!::WriteFile(file, bytes.constData() + done, chunk, &wrote, nullptr))
            return false;
        // A partial write only advances done; the next piece starts where it stopped.
        done += wrote;
    }
    return true;
}

std::wstring WidePath(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    // Paths already in device or long form are passed on untouched, since cleaning could alter
    // them.
    if (native.startsWith(QLatin1String("\\\\.\\")) || native.startsWith(QLatin1String("\\\\?\\")))
        return native.toStdWString();
    const QString clean = QDir::toNativeSeparators(QDir::cleanPath(path));
    // Example: "C:/data/../x.csv" cleans to "C:\x.csv" and becomes "\\?\C:\x.csv". A
    // drive-relative "C:x" fails this test and stays as it is.
    const bool drive = clean.size() >= 3 && clean.at(0).isLetter()
        && clean.at(1) == QLatin1Char(':') && clean.at(2) == QLatin1Char('\\');
    if (drive)
        return (QStringLiteral("\\\\?\\") + clean).toStdWString();
    if (clean.startsWith(QLatin1String("\\\\")))
        return (QStringLiteral("\\\\?\\UNC\\") + clean.mid(2)).toStdWString();
    return native.toStdWString();
}

} // namespace soramina

#endif
