#pragma once

#include <QStyledItemDelegate>

namespace soramina {

// A file's size as the program writes it: "3 バイト" below 1 KB, else "1.5 KB" (1 KB = 1024
// bytes), numbers in the Japanese form.
QString FileSizeText(qint64 bytes);

// Shows the sizes of a file dialog's list in Japanese: Qt's file model writes them in the
// system's locale ("3 bytes", "1.50 KiB").
class FileSizeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Shows the type of a folder in a file dialog's list in Japanese ("フォルダー"): Qt's Japanese
// texts have no word for it on Linux. Files keep the names of their types, which follow the
// program's locale.
class FileTypeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace soramina
