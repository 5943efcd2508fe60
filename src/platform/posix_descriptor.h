#pragma once

// The POSIX file calls the file parts share. POSIX only.

#ifndef _WIN32

#include "platform/file_read.h"

#include <QByteArray>

namespace soramina {

// Closes the descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    { }
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; false (errno set) when closing reports an error.
    bool close();

private:
    int fd_;
};

// Reads an open descriptor whole when it is a regular file of at most maxBytes (bounded_read's
// rules); anything else, or a failed read, is Unreadable with the system's reason.
FileRead ReadOpenRegularFile(int fd, qsizetype maxBytes);

// Writes everything, retrying partial writes and waiting for a non-blocking stream that is
// full; false (errno set) on failure.
bool WriteAll(int fd, const QByteArray& bytes);

} // namespace soramina

#endif
