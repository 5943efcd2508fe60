#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace soramina {

// The directory separator of the paths the system builds and of the directory in `driver`.
#ifdef Q_OS_WIN
inline constexpr QChar kDirSeparator = QLatin1Char('\\');
#else
inline constexpr QChar kDirSeparator = QLatin1Char('/');
#endif

// A path as Qt reports it (always with "/") written with the system's own separator.
QString SystemPath(const QString& qtPath);

// The path with each component that does not exist under its exact name replaced by an entry
// of the same name in another case (COMTYPE.TBL finds ComType.TBL). Returns the path
// unchanged when some component has no match at all.
QString ResolveCaseInsensitive(const QString& path);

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

// Replaces the file with the bytes through a temporary file in the same directory that is
// written, flushed and synced to disk and then renamed over it (the directory synced too), so
// that the old content stays whole and no temporary file is left on any failure. On failure
// returns false and, when given, sets *error to the reason, one Japanese sentence.
bool ReplaceFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// The reason of a system error number (errno) as one Japanese sentence.
QString SystemErrorText(int errorNumber);
// The reason for a path that names a directory, device, FIFO or socket instead of a file.
QString NotRegularFileText();

} // namespace soramina
