#pragma once

#include <QIdentityProxyModel>

namespace soramina {

// A file's size as the program writes it: "3 バイト" below 1 KB, else "1.5 KB" (1 KB = 1024
// bytes), numbers in the Japanese form.
QString FileSizeText(qint64 bytes);

// The file dialog's model with its own texts in Japanese whatever the system's locale, for the
// eye and for a screen reader alike: sizes ("3 バイト", "11.3 KB"; Qt's file model writes
// "3 bytes", "11.26 KiB"), the type of a folder ("フォルダー", for which Qt's Japanese texts have
// no word on Linux) and the dates in the program's locale. Files keep the names of their types,
// which follow the program's locale.
class JapaneseFileColumns final : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace soramina
