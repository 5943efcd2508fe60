#pragma once

#include <QString>

#include <functional>
#include <string>

namespace soramina {

// How a fault test runs its child: faults a machine produces, made without root.
struct ChildLimits
{
    // RLIMIT_FSIZE in bytes (SIGXFSZ ignored, so writes past it fail with EFBIG); -1: none.
    long long fileSizeLimit = -1;
    // Gives up the capabilities that let root pass over file permissions, so that a read-only
    // directory or file refuses the child even when the tests run as root.
    bool obeyPermissions = false;
    // The child is killed by SIGALRM after this many seconds: a hang fails, never blocks.
    unsigned timeoutSeconds = 10;
};

struct ChildResult
{
    bool finished = false; // ran to its end (not killed, not crashed)
    int signal = 0; // the signal that ended it, if any
    std::string output; // what the body returned
};

// Runs body in a forked child under the limits and returns what it returned. The child never
// returns into the test program.
ChildResult RunInChild(const std::function<std::string()>& body, const ChildLimits& limits = {});

// What can stand where a reader expects a file.
enum class NotAFile { Fifo, EndlessDevice, Directory };
const char* NameOf(NotAFile kind);
inline constexpr NotAFile kNotAFileKinds[] = {
    NotAFile::Fifo, NotAFile::EndlessDevice, NotAFile::Directory};

// Puts a FIFO without a writer, a symbolic link to /dev/zero or a directory at path (which
// must not exist); false if that fails.
bool PlaceNotAFile(const QString& path, NotAFile kind);

} // namespace soramina
