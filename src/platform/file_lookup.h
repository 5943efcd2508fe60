#pragma once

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

// A path that no file can have: the system cuts names at a NUL (and Qt warns about them).
bool IsImpossiblePath(const QString& path);

} // namespace soramina
