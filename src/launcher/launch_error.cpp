#include "launcher/launch_error.h"

#include "app/widgets/messenger.h"
#include "app/widgets/qt_japanese.h"

#include <QApplication>

namespace soramina {

int ShowLaunchError(int& argc, char** argv, const QString& message)
{
    QApplication app(argc, argv);
    InstallQtJapanese(app);
    MessageBoxMessenger().showError(nullptr, message);
    return 1;
}

} // namespace soramina
