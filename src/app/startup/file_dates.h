#pragma once

#include <QStyledItemDelegate>

namespace soramina {

// Shows the dates of a file dialog's list in the program's locale: Qt's file model writes them
// in the system's locale, which may be English where the rest of the dialog is Japanese.
class FileDateDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace soramina
