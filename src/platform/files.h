#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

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
// that no temporary file is left on any failure and the old content stays whole on every
// failure before the rename. A symbolic link stays a link: the file it leads to is replaced
// (or made, for a link that leads nowhere yet). On failure returns false and, when given, sets
// *error to the reason in Japanese; when only the sync of the directory failed, the file is
// already replaced and the reason says so.
bool ReplaceFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// Makes the directory and the missing ones above it; the reason in Japanese when that fails.
std::optional<QString> MakeDirectories(const QString& path);

// For programs that write files: a write past the file size limit (ulimit -f) then fails
// with EFBIG, which the program reports, instead of the signal ending the program with the
// temporary file left behind.
void IgnoreFileSizeSignal();

// For a tool whose result is its standard output, before anything else opens a file: a closed
// standard output is held open on the null device, so that no file opened later takes its
// place, and a closed pipe makes writes fail with EPIPE instead of ending the program.
// Returns EBADF when standard output was closed, else 0.
int PrepareStandardOutput();
// Writes the bytes to standard output, then flushes and closes it; 0, or the error number.
int WriteStandardOutput(const QByteArray& bytes);

// The reason of a system error number (errno) as one Japanese sentence.
QString SystemErrorText(int errorNumber);
// The reason for a path that names a directory, device, FIFO or socket instead of a file.
QString NotRegularFileText();

} // namespace soramina
