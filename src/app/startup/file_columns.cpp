/*
 * Rewrites three columns of Qt's file model for display and screen-reader roles: file sizes, the
 * type of a folder and the last-changed date. Every other column, role and source model is left to
 * the base proxy. FileSizeText builds its own Japanese locale, so sizes keep that form whatever
 * the default locale is. Dates use the default QLocale, so they follow the program's locale.
 */
#include "app/startup/file_columns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace soramina {
namespace {

// The columns of sizes, type names and the dates a file was last changed in Qt's file model.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

} // namespace

QString FileSizeText(qint64 bytes)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // Counts below 1024 are written whole, e.g. 3 gives "3 バイト"; from 1024 up the size has one
    // decimal, e.g. 1536 gives "1.5 KB".
    if (bytes < 1024)
        return QStringLiteral("%1 バイト").arg(japanese.toString(bytes));
    return japanese.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QVariant JapaneseFileColumns::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Without a QFileSystemModel source the proxy changes nothing.
    if (!files || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
    case kSizeColumn:
        // A folder's size falls through to the base, keeping Qt's text for it.
        if (!files->isDir(file))
            return FileSizeText(files->size(file));
        break;
    case kTypeColumn:
        if (files->isDir(file))
            return QStringLiteral("フォルダー");
        break;
    case kDateColumn:
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace soramina
