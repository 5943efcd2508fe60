#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace soramina {

// Lets the user pick an existing file; the first name filter is selected when it opens.
// Returns the full path of the chosen file, or an empty text when the user cancels.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    virtual QString chooseOpenFile(
        QWidget* owner, const QStringList& nameFilters, const QString& startDir)
        = 0;
};

class DialogFileChooser final : public FileChooser
{
public:
    QString chooseOpenFile(
        QWidget* owner, const QStringList& nameFilters, const QString& startDir) override;
};

} // namespace soramina
