/*
 * Replaces a file list item's text with its last-changed date in the default QLocale's short
 * format, after the base delegate has filled the rest of the option.
 */
#include "app/startup/file_dates.h"

#include <QFileSystemModel>
#include <QLocale>

namespace soramina {

void FileDateDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (const auto* files = qobject_cast<const QFileSystemModel*>(index.model()))
        option->text = QLocale().toString(files->lastModified(index), QLocale::ShortFormat);
}

} // namespace soramina
