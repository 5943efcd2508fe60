// Start-up times over the demo installation in the build folder:
// - the main screen as the confirmation button builds it: load, layout, first chart, shown
//   (and closed again with its window);
// - a host update applied while a screen is shown: both files read again with their checks,
//   the engine arrays computed again and the screen shown drawn again;
// - a process start until its splash window is painted. The benchmark runs itself as the
//   child process (--splash-child), which starts exactly as the viewer does and reports the
//   splash window's first paint on standard output.
#include "app/app_state.h"
#include "app/host_update_watcher.h"
#include "app/page_printer.h"
#include "app/screen_router.h"
#include "app/startup/file_chooser.h"
#include "app/startup/splash_screen.h"
#include "app/tactics/tactics_screen.h"
#include "app/trend/trend_screen.h"
#include "app/widgets/messenger.h"
#include "bench_support.h"
#include "data/install_paths.h"
#include "platform/display.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace soramina {
namespace {

const QString kDemoDir = QString::fromUtf8(kBenchDemoDir);
const QSizeF kScreen1920x1080(28800, 16200);
constexpr const char* kChildOption = "--splash-child";
constexpr const char* kShownLine = "splash shown";

struct Services
{
    RecordingMessenger messenger;
    DialogFileChooser fileChooser;
    DefaultPagePrinter printer;
    AppServices services()
    {
        return {messenger, fileChooser, printer, [](int) {}};
    }
};

void BM_MainScreenShown(benchmark::State& bench)
{
    QDir::setCurrent(kDemoDir);
    InstallPaths paths;
    paths.programDir = kDemoDir;
    paths.dataDir = ReadDriverFile(kDemoDir).dataDir;
    paths.hostType = ReadHostType(paths.dataDir).hostType;
    for (auto _ : bench) {
        AppState state;
        state.paths = paths;
        Services services;
        ScreenRouter router(state, services.services(), kScreen1920x1080);
        router.showMainScreen();
        QCoreApplication::processEvents();
        if (!services.messenger.errors.isEmpty()) {
            bench.SkipWithError(services.messenger.errors.front().toLocal8Bit().constData());
            return;
        }
    }
}
BENCHMARK(BM_MainScreenShown)->Unit(benchmark::kMillisecond);

// The argument is the screen shown: 0 main, 1 tactics, 2 trend.
void BM_UpdateReadAndShown(benchmark::State& bench)
{
    QDir::setCurrent(kDemoDir);
    AppState state;
    state.paths.programDir = kDemoDir;
    state.paths.dataDir = ReadDriverFile(kDemoDir).dataDir;
    state.paths.hostType = ReadHostType(state.paths.dataDir).hostType;
    Services services;
    ScreenRouter router(state, services.services(), kScreen1920x1080);
    router.showMainScreen();
    if (bench.range(0) == 1)
        router.showTacticsScreen();
    if (bench.range(0) == 2)
        router.showTrendScreen();
    QCoreApplication::processEvents();
    for (auto _ : bench) {
        const MarketSnapshot snapshot
            = ReadMarketSnapshot(state.paths.currentDataDir, state.market);
        if (snapshot.status != SnapshotStatus::Unchanged) {
            bench.SkipWithError("the demo's files cannot be read again");
            return;
        }
        // The same bars again cost what new ones cost: everything is computed and drawn anew.
        router.applyUpdate(snapshot.market);
    }
}
BENCHMARK(BM_UpdateReadAndShown)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ProcessStartToSplash(benchmark::State& bench)
{
    const QString self = QCoreApplication::applicationFilePath();
    for (auto _ : bench) {
        QProcess child;
        child.setWorkingDirectory(kDemoDir);
        QElapsedTimer clock;
        clock.start();
        child.start(self, {QString::fromLatin1(kChildOption)});
        while (!child.canReadLine() && child.state() != QProcess::NotRunning)
            child.waitForReadyRead(5000);
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (!child.readLine().startsWith(kShownLine)) {
            bench.SkipWithError("the splash window was not shown");
            return;
        }
        bench.SetIterationTime(seconds);
        child.waitForFinished();
    }
}
BENCHMARK(BM_ProcessStartToSplash)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Reports the first paint of the splash window and ends.
class SplashWatch : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<SplashScreen*>(watched)) {
            std::printf("%s\n", kShownLine);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return false;
    }
};

int RunSplashChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    SplashWatch watch;
    app.installEventFilter(&watch);
    AppState state;
    Services services;
    ScreenRouter router(state, services.services(), ScreenSizeTwips());
    QTimer::singleShot(0, &router, &ScreenRouter::start);
    return app.exec();
}

} // namespace
} // namespace soramina

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], soramina::kChildOption) == 0)
        return soramina::RunSplashChild(argc, argv);
    return soramina::RunWidgetBenchmarks(argc, argv);
}
