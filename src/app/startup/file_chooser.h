#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QFileDialog;
class QListView;
class QSplitter;
class QTreeView;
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

// Windows' own open-file dialog on Windows (system_file_dialog.h); elsewhere Qt's own dialog of
// NewOpenFileDialog.
class DialogFileChooser final : public FileChooser
{
public:
    QString chooseOpenFile(
        QWidget* owner, const QStringList& nameFilters, const QString& startDir) override;
};

// The open-file dialog of DialogFileChooser on Linux, not yet shown: Qt's own dialog (so it
// speaks the program's language on every desktop), each filter shown exactly as given, the first
// one selected, and wide enough for its columns.
std::unique_ptr<QFileDialog> NewOpenFileDialog(
    QWidget* owner, const QStringList& nameFilters, const QString& startDir);

// The parts of Qt's own file dialog that NewOpenFileDialog sizes. Qt has no public way to size
// the dialog's columns or its side bar, so they are found by the object names Qt gives them;
// a test tells when a Qt version names them otherwise.
struct FileDialogParts
{
    QTreeView* files = nullptr;
    QListView* sideBar = nullptr;
    QSplitter* splitter = nullptr;
    bool found() const { return files && sideBar && splitter; }
};
FileDialogParts FindFileDialogParts(const QFileDialog& dialog);

// The file dialog keeps no history: Qt's own settings, where the dialog would save its last
// folder and history (QtProject.conf, with a lock file), are led where no file can be made, so
// that the viewer writes no file but `driver`. Called once, before the first dialog. Windows'
// own dialog, used there, keeps no Qt settings.
void KeepNoDialogSettings();

} // namespace soramina
