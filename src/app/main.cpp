#include "app/app_state.h"
#include "app/desktop_identity.h"
#include "app/page_printer.h"
#include "app/screen_router.h"
#include "app/session_bus.h"
#include "app/startup/file_chooser.h"
#include "app/widgets/display_start.h"
#include "app/widgets/messenger.h"
#include "app/widgets/qt_japanese.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/run_directory.h"

#include <QApplication>
#include <QTimer>

#include <optional>

int main(int argc, char** argv)
{
    using namespace soramina;
    IgnoreFileSizeSignal();
    KeepNoDialogSettings();
    UseOnlyTheSessionBus();
    const RuntimeDirectoryOfRun runtimeDirectory;
    std::optional<DisplayStartGuard> displayGuard(std::in_place);
    QApplication app(argc, argv);
    displayGuard.reset();
    SetDesktopIdentity();
    UseUtf8CharacterType();
    InstallQtJapanese(app);
    // Every end of the program is explicit: a hidden screen must not end it, nor a closed message
    // box.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(ScreenFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    AppState state;
    MessageBoxMessenger messenger;
    DialogFileChooser fileChooser;
    DefaultPagePrinter printer;
    ScreenRouter router(state,
        {messenger, fileChooser, printer,
            [](int exitStatus) { QCoreApplication::exit(exitStatus); }},
        ScreenSizeTwips());
    QTimer::singleShot(0, &router, &ScreenRouter::start);
    return app.exec();
}
