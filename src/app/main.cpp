#include "app/app_state.h"
#include "app/desktop_identity.h"
#include "app/page_printer.h"
#include "app/screen_router.h"
#include "app/startup/file_chooser.h"
#include "app/widgets/messenger.h"
#include "app/widgets/qt_japanese.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/running_mark.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    using namespace soramina;
    HoldRunningMark();
    IgnoreFileSizeSignal();
    KeepNoDialogSettings();
    QApplication app(argc, argv);
    SetDesktopIdentity();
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
