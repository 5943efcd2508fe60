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

// The whole content of a file looked up without regard to case; nothing when it cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString& path);

// Replaces the file with the bytes through a temporary file in the same directory that is
// flushed to disk and then renamed over it, so that the old content stays whole on failure.
// On failure returns false and, when given, sets *error to a description.
bool ReplaceFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

} // namespace soramina
