#include "launcher/launch_error.h"

#include "app/widgets/display_start.h"
#include "app/widgets/messenger.h"
#include "app/widgets/qt_japanese.h"
#include "platform/run_directory.h"

#include <QApplication>

#include <optional>

namespace soramina {

int ShowLaunchError(int& argc, char** argv, const QString& message)
{
    const RuntimeDirectoryOfRun runtimeDirectory;
    // Without a display the message is the one line on standard error.
    std::optional<DisplayStartGuard> displayGuard(std::in_place, message);
    QApplication app(argc, argv);
    displayGuard.reset();
    InstallQtJapanese(app);
    MessageBoxMessenger().showError(nullptr, message);
    return 1;
}

} // namespace soramina
