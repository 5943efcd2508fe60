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
#include "platform/drawing_threads.h"
#include "platform/escaped_text.h"
#include "platform/file_replace.h"
#include "platform/memory_shortage.h"
#include "platform/qt_messages.h"
#include "platform/run_directory.h"
#include "platform/running_mark.h"
#include "platform/standard_output.h"
#include "platform/working_dir.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

namespace {

// The viewer's arguments as the system gives them: on POSIX systems bytes, which need not be
// UTF-8 (a byte that is not is kept, to be shown escaped).
QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
#ifdef Q_OS_WIN
        arguments << QString::fromLocal8Bit(argv[i]);
#else
        arguments << soramina::ShownFileName(QByteArray(argv[i]));
#endif
    }
    return arguments;
}

// Help and version go to standard output before any window system is needed, checked as the
// tool's results are.
int PrintResult(const QString& text)
{
    using namespace soramina;
    const int closedOutput = PrepareStandardOutput();
    return FinishStandardOutput(text.toUtf8(), closedOutput);
}

int RunViewer(char* programName, bool demo)
{
    using namespace soramina;
    KeepNoDialogSettings();
    UseOnlyTheSessionBus();
    const RuntimeDirectoryOfRun runtimeDirectory;
    // Qt gets no argument of the user's: the viewer's command line is its own, and an option of
    // Qt's (-platform, -stylesheet …) was refused above as any unknown argument.
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    std::optional<DisplayStartGuard> displayGuard(std::in_place);
    QApplication app(qtArgc, qtArgv);
    displayGuard.reset();
    // From here on, what Qt says reaches no one: the viewer tells its faults in its own windows.
    const QtMessagesWithheld qtMessages(QStringLiteral("ソラミナを続けられません。"));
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
        = ChooseStartDir(CurrentWorkingDir().path, demo, InstalledStartPlaces());
    if (!startDir.ok) {
        messenger.showError(nullptr, startDir.message);
        return 1;
    }
    // A copy kept at its version does not keep the viewer from starting: a line, no box.
    for (const QString& note : startDir.notes) {
        const QByteArray line = (QStringLiteral("soramina: ") + EscapedText(note)).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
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

} // namespace

int main(int argc, char** argv)
{
    using namespace soramina;
    HoldRunningMark();
    IgnoreFileSizeSignal();
    EndOnLostShortage();
    const QStringList arguments = Arguments(argc, argv);
    const StartOptions options = ParseStartOptions(arguments);
    switch (options.action) {
    case StartOptions::Action::Help:
        return PrintResult(StartHelpText());
    case StartOptions::Action::Version:
        return PrintResult(StartVersionText());
    case StartOptions::Action::Wrong: {
        // Told before any display is looked for: the command line is wrong wherever it runs.
        const QByteArray line = StartWrongArgumentsText(arguments).toUtf8();
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        return 2;
    }
    case StartOptions::Action::Run:
        break;
    }
    if (TooLittleAddressSpace(kLeastViewerAddressSpaceKiB))
        return TellOutOfMemory();
    if (!StartDrawingThreads())
        std::_Exit(TellOutOfMemory());
    try {
        return RunViewer(argv[0], options.demo);
    } catch (const std::bad_alloc&) {
        return TellOutOfMemory();
    }
}
