/*
 * Converts Qt paths to the system's separators and finds a path's components under another letter
 * case, one component at a time. A path containing a NUL is returned as it is.
 */
#include "platform/file_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace soramina {
namespace {

// The first entry, in name order, of the directory (empty: the current one) whose name
// matches without regard to case.
QString MatchingEntry(const QString& directory, const QString& name)
{
    const QStringList entries
        = QDir(directory.isEmpty() ? QStringLiteral(".") : directory)
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString SystemPath(const QString& qtPath)
{
    return QDir::toNativeSeparators(qtPath);
}

QString ResolveCaseInsensitive(const QString& path)
{
    // A path that exists as given skips every directory scan.
    if (path.isEmpty() || IsImpossiblePath(path) || QFileInfo::exists(path))
        return path;
    const QStringList parts = path.split(kDirSeparator);
    QString resolved;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // A path that starts with the separator splits into an empty first part, so "/etc/x" is
        // rebuilt as "", then "/etc", then "/etc/x".
        const QString prefix = i == 0 ? QString() : resolved + kDirSeparator;
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
            || QFileInfo::exists(prefix + part)) {
            resolved = prefix + part;
            continue;
        }
        const QString match = MatchingEntry(prefix, part);
        // A component with no match gives back the whole original path, not a partly resolved one.
        if (match.isEmpty())
            return path;
        resolved = prefix + match;
    }
    return resolved;
}

bool IsImpossiblePath(const QString& path)
{
    return path.contains(QChar(0));
}

} // namespace soramina
