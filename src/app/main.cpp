#include "app/app_state.h"
#include "app/desktop_identity.h"
#include "app/page_printer.h"
#include "app/screen_router.h"
#include "app/session_bus.h"
#include "app/start_options.h"
#include "app/startup/file_chooser.h"
#include "app/widgets/accessible_picture_box.h"
#include "app/widgets/accessible_window.h"
#include "app/widgets/display_start.h"
#include "app/widgets/messenger.h"
#include "app/widgets/qt_japanese.h"
#include "launcher/start_dir.h"
#include "platform/display.h"
#include "platform/file_replace.h"
#include "platform/run_directory.h"
#include "platform/running_mark.h"
#include "platform/working_dir.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// Help and version go to standard output before any window system is needed.
int Print(std::FILE* stream, const QString& text, int exitStatus)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    return std::fflush(stream) == 0 && !std::ferror(stream) ? exitStatus : 1;
}

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace soramina;
    HoldRunningMark();
    IgnoreFileSizeSignal();
    const StartOptions early = ParseStartOptions(Arguments(argc, argv));
    if (early.action == StartOptions::Action::Help)
        return Print(stdout, StartHelpText(), 0);
    if (early.action == StartOptions::Action::Version)
        return Print(stdout, StartVersionText(), 0);
    KeepNoDialogSettings();
    UseOnlyTheSessionBus();
    const RuntimeDirectoryOfRun runtimeDirectory;
    std::optional<DisplayStartGuard> displayGuard(std::in_place);
    QApplication app(argc, argv);
    displayGuard.reset();
    // What is left once Qt has taken its own options (-platform, -style …).
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const StartOptions options = ParseStartOptions(arguments);
    if (options.action != StartOptions::Action::Run)
        return Print(stderr, StartWrongArgumentsText(arguments), 2);
    SetDesktopIdentity();
    UseUtf8CharacterType();
    InstallQtJapanese(app);
    InstallAccessiblePictureBoxes();
    InstallAccessibleWindows();
    // Every end of the program is explicit: a hidden screen must not end it, nor a closed message
    // box.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(ScreenFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    MessageBoxMessenger messenger;
    // However the viewer was started, it runs in a program directory: the one it was started in,
    // or the user's own, prepared here.
    const StartDir startDir
        = ChooseStartDir(CurrentWorkingDir().path, options.demo, InstalledStartPlaces());
    if (!startDir.ok) {
        messenger.showError(nullptr, startDir.message);
        return 1;
    }
    if (!QDir::setCurrent(startDir.dir)) {
        messenger.showError(
            nullptr, QStringLiteral("ソラミナのフォルダに移れません。\r\n\r\n") + startDir.dir);
        return 1;
    }

    AppState state;
    DialogFileChooser fileChooser;
    DefaultPagePrinter printer;
    ScreenRouter router(state,
        {messenger, fileChooser, printer,
            [](int exitStatus) { QCoreApplication::exit(exitStatus); }},
        ScreenSizeTwips());
    QTimer::singleShot(0, &router, &ScreenRouter::start);
    return app.exec();
}
