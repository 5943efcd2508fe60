#pragma once

#include "app/screen_router.h"
#include "app/startup/file_chooser.h"
#include "app/support/recording_page_printer.h"
#include "app/widgets/messenger.h"

#include <QDir>
#include <QStringList>
#include <vector>

namespace soramina {

// Answers the open-file dialog with the next prepared choice (empty when none is left).
class ScriptedFileChooser final : public FileChooser
{
public:
    QString chooseOpenFile(
        QWidget*, const QStringList& nameFilters, const QString& startDir) override
    {
        lastFilters = nameFilters;
        lastStartDir = startDir;
        return choices.isEmpty() ? QString() : choices.takeFirst();
    }
    QStringList choices;
    QStringList lastFilters;
    QString lastStartDir;
};

// The services of a router under test: recorded errors, pages and ends of the program.
struct TestServices
{
    RecordingMessenger messenger;
    ScriptedFileChooser fileChooser;
    RecordingPagePrinter printer;
    std::vector<int> exitStatuses;

    AppServices services()
    {
        return {messenger, fileChooser, printer,
            [this](int status) { exitStatuses.push_back(status); }};
    }
};

// Makes a directory the working directory for the life of the object.
class ScopedCurrentDir
{
public:
    explicit ScopedCurrentDir(const QString& dir)
        : previous_(QDir::currentPath())
    {
        QDir::setCurrent(dir);
    }
    ~ScopedCurrentDir() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

} // namespace soramina
