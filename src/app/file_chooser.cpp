/*
 * Runs a modal open dialog that accepts only existing files, with the first name filter
 * preselected.
 */
#include "app/file_chooser.h"

#include <QFileDialog>

namespace soramina {

QString DialogFileChooser::chooseOpenFile(
    QWidget* owner, const QStringList& nameFilters, const QString& startDir)
{
    QFileDialog dialog(owner, QString(), startDir);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(nameFilters);
    // value(0) gives an empty filter for an empty list instead of failing.
    dialog.selectNameFilter(nameFilters.value(0));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace soramina
