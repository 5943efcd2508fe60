#include "app/startup/file_chooser.h"

#include "app/startup/file_columns.h"
#include "app/startup/system_file_dialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace soramina {
namespace {

// Widest item of the dialog's side bar of places.
int SideBarWidth(const QListView& sideBar)
{
    int width = 0;
    const QAbstractItemModel* model = sideBar.model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        width = std::max(width, sideBar.sizeHintForIndex(model->index(row, 0)).width());
    return width + 2 * sideBar.frameWidth() + 8;
}

// The size, type and date columns take the width of their texts as the folder's files arrive,
// the name column the rest; the dialog opens wide enough for all four and the side bar.
void FitColumns(QFileDialog& dialog)
{
    const FileDialogParts parts = FindFileDialogParts(dialog);
    if (!parts.found())
        return;
    QTreeView* files = parts.files;
    QListView* sideBar = parts.sideBar;
    QHeaderView* header = files->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);

    const QFontMetrics metrics(files->font());
    const int em = metrics.horizontalAdvance(QChar(0x6F22)); // a full-width character
    const int sideBarWidth = SideBarWidth(*sideBar);
    QSize size(sideBarWidth + 64 * em, 34 * metrics.height());
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableSize());
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    parts.splitter->setSizes({sideBarWidth, dialog.width() - sideBarWidth});
}

} // namespace

FileDialogParts FindFileDialogParts(const QFileDialog& dialog)
{
    return {dialog.findChild<QTreeView*>(QStringLiteral("treeView")),
        dialog.findChild<QListView*>(QStringLiteral("sidebar")),
        dialog.findChild<QSplitter*>(QStringLiteral("splitter"))};
}

std::unique_ptr<QFileDialog> NewOpenFileDialog(
    QWidget* owner, const QStringList& nameFilters, const QString& startDir)
{
    auto dialog = std::make_unique<QFileDialog>(owner, QString(), startDir);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setProxyModel(new JapaneseFileColumns(dialog.get()));
    dialog->setNameFilters(nameFilters);
    dialog->selectNameFilter(nameFilters.value(0));
    FitColumns(*dialog);
    return dialog;
}

QString DialogFileChooser::chooseOpenFile(
    QWidget* owner, const QStringList& nameFilters, const QString& startDir)
{
#ifdef Q_OS_WIN
    return ChooseWithSystemDialog(owner, nameFilters, startDir);
#else
    const std::unique_ptr<QFileDialog> dialog = NewOpenFileDialog(owner, nameFilters, startDir);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
#endif
}

void KeepNoDialogSettings()
{
#ifdef Q_OS_UNIX
    // A settings file below the null device can be neither read nor made.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
}

} // namespace soramina
