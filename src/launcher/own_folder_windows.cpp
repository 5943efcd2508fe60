/*
 * Implements OwnFolder on Windows by holding each folder open through a handle that shares no
 * delete access, next to its path with a trailing backslash. Prepare makes the folders above and
 * calls Open; folder() calls Open on the sub-folder's full path. Entries are then reached by that
 * path plus their name, a reparse point is reported as Link at each look, read checks the opened
 * handle's own attributes, and replace writes a randomly named temporary file and moves it over
 * the target.
 */
#include "launcher/own_folder.h"

#include "platform/bounded_read.h"
#include "platform/file_contract.h"
#include "platform/file_replace.h"
#include "platform/system_error_text.h"
#include "platform/windows_handle.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <iterator>

namespace soramina {

// The folder is held open, without leave to delete or rename it, for as long as it is used: no
// junction or link can take its place meanwhile. Its files are looked at and read as the entries
// themselves (FILE_FLAG_OPEN_REPARSE_POINT), and a rename replaces a link, never its target.
struct OwnFolder::Handle
{
    // The open folder itself; the path beside it lets Entry append a name directly.
    soramina::Handle folder;
    std::wstring path; // with its trailing backslash
};

namespace {

// E.g. "C:\x\" and "driver" give "C:\x\driver".
std::wstring Entry(const std::wstring& folder, const QString& name)
{
    return folder + name.toStdWString();
}

// Any failure of GetFileAttributesW reads as Missing, not only a missing entry. The reparse bit is
// tested first: a junction, which also carries the folder bit, counts as Link.
OwnFolder::Kind KindOf(DWORD attributes)
{
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return OwnFolder::Kind::Missing;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return OwnFolder::Kind::Link;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? OwnFolder::Kind::Other : OwnFolder::Kind::File;
}

} // namespace

struct OwnFolderAccess
{
    static OwnFolder Make(OwnFolder::State state, const QString& path, const QString& reason)
    {
        return OwnFolder(state, path, reason, std::unique_ptr<OwnFolder::Handle>());
    }

    // The folder at path, made when missing, and held open as the folder itself.
    static OwnFolder Open(const QString& path)
    {
        const std::wstring wide = WidePath(path);
        // ERROR_ALREADY_EXISTS is the usual failure when the folder is already there.
        const bool made = ::CreateDirectoryW(wide.c_str(), nullptr) != 0;
        const DWORD madeError = made ? 0 : ::GetLastError();
        // GetFileAttributesW reports a reparse point's own attributes, with its reparse bit set.
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        switch (KindOf(attributes)) {
        case OwnFolder::Kind::Link:
            return Make(OwnFolder::State::Link, path, {});
        case OwnFolder::Kind::File:
            return Make(OwnFolder::State::Failed, path,
                QStringLiteral("同じ名前のファイルがあるため、フォルダを作れません。"));
        case OwnFolder::Kind::Missing:
            // CreateDirectoryW's error is preferred; when it succeeded, the failed attribute
            // look's error is shown.
            return Make(OwnFolder::State::Failed, path,
                QStringLiteral("フォルダを作れません。")
                    + WindowsErrorText(madeError != 0 ? madeError : ::GetLastError()));
        case OwnFolder::Kind::Other:
            break;
        }
        auto handle = std::make_unique<OwnFolder::Handle>();
        // FILE_FLAG_BACKUP_SEMANTICS is needed to open a folder, FILE_FLAG_OPEN_REPARSE_POINT
        // opens a link itself, and leaving out FILE_SHARE_DELETE keeps the folder from being
        // deleted or renamed while held.
        handle->folder = AdoptHandle(::CreateFileW(wide.c_str(), FILE_LIST_DIRECTORY,
            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!handle->folder)
            return Make(OwnFolder::State::Failed, path,
                QStringLiteral("フォルダを作れません。") + WindowsErrorText(::GetLastError()));
        // The attribute look and the open are separate steps, so the opened handle is checked
        // again; a link put in between, or a failed look, gives State::Link.
        BY_HANDLE_FILE_INFORMATION info {};
        if (!::GetFileInformationByHandle(handle->folder.get(), &info)
            || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return Make(OwnFolder::State::Link, path, {});
        handle->path = wide;
        // A root such as "C:\" already ends in a backslash and gets none added.
        if (handle->path.empty() || handle->path.back() != L'\\')
            handle->path += L'\\';
        return OwnFolder(OwnFolder::State::Open, path, {}, std::move(handle));
    }
};

OwnFolder::OwnFolder(State state, QString path, QString reason, std::unique_ptr<Handle> handle)
    : state_(state)
    , path_(std::move(path))
    , reason_(std::move(reason))
    , handle_(std::move(handle))
{ }

OwnFolder::OwnFolder(OwnFolder&&) noexcept = default;
OwnFolder& OwnFolder::operator=(OwnFolder&&) noexcept = default;
OwnFolder::~OwnFolder() = default;

OwnFolder OwnFolder::Prepare(const QString& path)
{
    // The folders above are the user's; Open reaches the folder by its full path, so links above
    // it are followed by the system.
    if (const std::optional<QString> reason = MakeDirectories(QFileInfo(path).path()))
        return OwnFolderAccess::Make(
            State::Failed, path, QStringLiteral("フォルダを作れません。") + *reason);
    return OwnFolderAccess::Open(path);
}

// Names are found without regard to case by the system itself.
QString OwnFolder::nameThere(const QString& name) const
{
    return name;
}

OwnFolder::Kind OwnFolder::kind(const QString& exactName) const
{
    if (!handle_)
        return Kind::Missing;
    return KindOf(::GetFileAttributesW(Entry(handle_->path, exactName).c_str()));
}

OwnFolder OwnFolder::folder(const QString& exactName) const
{
    const QString below = path_ + QLatin1Char('/') + exactName;
    if (!handle_)
        return OwnFolderAccess::Make(state_, below, reason_);
    // Opened by full path; the parent, held without delete sharing, cannot be renamed away
    // meanwhile.
    return OwnFolderAccess::Open(below);
}

FileRead OwnFolder::read(const QString& exactName, qsizetype maxBytes) const
{
    if (!handle_)
        return {};
    const std::wstring name = Entry(handle_->path, exactName);
    const soramina::Handle file
        = AdoptHandle(::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file) {
        const DWORD error = ::GetLastError();
        // Only a missing file or path reads as missing; any other failure, such as a sharing
        // violation, is Unreadable with its reason.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return {};
        return {FileReadStatus::Unreadable, {}, WindowsErrorText(error)};
    }
    BY_HANDLE_FILE_INFORMATION info {};
    if (!::GetFileInformationByHandle(file.get(), &info))
        return {FileReadStatus::Unreadable, {}, WindowsErrorText(::GetLastError())};
    // A reparse point or folder is refused, and GetFileType must be FILE_TYPE_DISK, which refuses
    // pipes and devices opened under the name.
    if ((info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))
        || ::GetFileType(file.get()) != FILE_TYPE_DISK)
        return {FileReadStatus::Unreadable, {}, NotRegularFileText()};
    // The size from its two 32-bit halves: high 1 and low 0 give 4 GiB.
    const qsizetype size = qsizetype((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    DWORD readError = 0;
    const std::optional<QByteArray> bytes
        = ReadBounded(size, maxBytes, [&](char* into, qsizetype wanted) -> qsizetype {
              DWORD got = 0;
              // Each call reads at most 1 MiB (1 << 20); the error of a failed ReadFile is kept
              // for the message.
              const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(wanted, 1 << 20));
              if (!::ReadFile(file.get(), into, chunk, &got, nullptr)) {
                  readError = ::GetLastError();
                  return -1;
              }
              return qsizetype(got);
          });
    if (!bytes)
        return {FileReadStatus::Unreadable, {}, WindowsErrorText(readError)};
    return {FileReadStatus::Ok, *bytes, {}};
}

std::optional<QString> OwnFolder::replace(const QString& exactName, const QByteArray& bytes) const
{
    if (!handle_)
        return WindowsErrorText(ERROR_PATH_NOT_FOUND);
    const std::wstring target = Entry(handle_->path, exactName);
    // Looked at by path, so a reparse point under the name is seen as Link.
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const Kind there = KindOf(attributes);
    if (there == Kind::Link || there == Kind::Other)
        return NotRegularFileText();
    // A read-only file is kept, though its folder would let a rename replace it.
    if (there == Kind::File && (attributes & FILE_ATTRIBUTE_READONLY))
        return WindowsErrorText(ERROR_ACCESS_DENIED);
    static constexpr wchar_t kLetters[]
        = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const CriticalWriteSection section;
    soramina::Handle file;
    std::wstring temporary;
    // Up to 100 names are tried; CREATE_NEW fails with ERROR_FILE_EXISTS on a taken name, which is
    // retried, and any other error stops the loop. A share mode of 0 lets no one else open the
    // file meanwhile.
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = handle_->path + L".soramina-";
        for (int i = 0; i < 6; ++i)
            temporary
                += kLetters[QRandomGenerator::system()->bounded(int(std::size(kLetters) - 1))];
        file = AdoptHandle(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file && ::GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    // The error left by the last CreateFileW: ERROR_FILE_EXISTS after 100 taken names.
    if (!file)
        return WindowsErrorText(::GetLastError());
    // MoveFileExW replaces the entry itself: a link put in its place meanwhile is replaced, never
    // followed.
    const bool written = WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get())
        && CloseNow(file)
        && ::MoveFileExW(
            temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!written) {
        // Saved before CloseNow and DeleteFileW may change the last error.
        const DWORD error = ::GetLastError();
        CloseNow(file);
        ::DeleteFileW(temporary.c_str());
        return WindowsErrorText(error);
    }
    return std::nullopt;
}

void OwnFolder::removeLeftovers() const
{
    if (!handle_)
        return;
    FILETIME now {};
    ::GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) {
        return (quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    // FILETIME counts 100-nanosecond steps.
    const quint64 before = ticks(now) - quint64(kLeftoverAgeSeconds) * 10'000'000;
    WIN32_FIND_DATAW found {};
    // The pattern only narrows the search; IsLeftoverName then checks the exact form.
    const std::wstring pattern = handle_->path + L".soramina-*";
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        // Folders and reparse points are skipped by KindOf; a failed DeleteFileW is ignored.
        if (IsLeftoverName(name) && KindOf(found.dwFileAttributes) == Kind::File
            && ticks(found.ftLastWriteTime) < before)
            ::DeleteFileW((handle_->path + found.cFileName).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

} // namespace soramina
