#pragma once

#include <QString>

#include <cstdint>

namespace soramina {

// What a file is at one moment, as far as telling that it changed needs: its kind, and for a
// regular file its size, modification time, change time and the identity of the file itself
// (device and inode, or volume and file index), which tells a file renamed over the name from
// the one that was there. The change time and the permissions tell what the others miss: a
// file made unreadable and readable again, or whose time was set back. Both, since a change
// time is only as fine as the system's clock tick.
struct FileIdentity
{
    enum class Kind { Missing, Regular, Other };
    Kind kind = Kind::Missing;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // since 1970-01-01 UTC
    std::int64_t changedNs = 0; // of the file's data or attributes, on the system's own clock
    std::uint32_t access = 0; // permission bits (POSIX) or attributes (Windows)
    std::uint64_t volume = 0;
    std::uint64_t file = 0;

    bool operator==(const FileIdentity&) const = default;
    std::int64_t modifiedMs() const { return modifiedNs / 1000000; }
};

// The identity of the file at path, looked up without regard to case as the readers do. A
// link is followed, as the readers follow it; a file that cannot be looked at is Other.
FileIdentity IdentifyFile(const QString& path);

// The system's own part of IdentifyFile (file_identity_posix.cpp, file_identity_windows.cpp):
// the path as it was found.
FileIdentity IdentifyFoundFile(const QString& foundPath);

} // namespace soramina
