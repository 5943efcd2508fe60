#pragma once

#include <QByteArray>
#include <QString>

namespace soramina {

enum class FileReadStatus { Ok, Missing, Unreadable };

struct FileRead
{
    FileReadStatus status = FileReadStatus::Missing;
    QByteArray bytes; // the start of the file, at most the limit asked for (Ok only)
    QString reason; // why it cannot be read, one Japanese sentence (Unreadable only)
};

// The start of a regular file looked up without regard to case: at most maxBytes, which every
// reader sets to what it can use, so that an endless file ends. A FIFO, device, socket or
// directory is never opened for reading and reads as Unreadable; so does a file that exists but
// cannot be opened.
FileRead ReadFileHead(const QString& path, qsizetype maxBytes);

// The system's own part of ReadFileHead (file_read_posix.cpp, file_read_windows.cpp): the path
// as it was found, neither empty nor impossible.
FileRead ReadRegularFile(const QString& foundPath, qsizetype maxBytes);

} // namespace soramina
