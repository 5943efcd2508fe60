#include "app/startup/file_columns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace soramina {

QString FileSizeText(qint64 bytes)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    if (bytes < 1024)
        return QStringLiteral("%1 バイト").arg(japanese.toString(bytes));
    return japanese.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

void FileSizeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* files = qobject_cast<const QFileSystemModel*>(index.model());
    if (files && !files->isDir(index))
        option->text = FileSizeText(files->size(index));
}

void FileTypeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* files = qobject_cast<const QFileSystemModel*>(index.model());
    if (files && files->isDir(index))
        option->text = QStringLiteral("フォルダー");
}

} // namespace soramina
