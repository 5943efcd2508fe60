/*
 * Moves the viewer from start-up to exit. start reads the driver file and the host-type table. It
 * then goes either to the splash, the confirmation and the main screen, or to the locate screen,
 * whose choice also ends at the main screen. A folder that cannot be used leads back to the locate
 * screen. Once the main screen loads, a watcher feeds host updates to applyUpdate. That method
 * redraws the visible screen at once and marks the hidden ones stale until they are next shown.
 * The trend, tactics, hand-back and print steps expect the main screen to exist.
 */
#include "app/screen_router.h"

#include "app/app_state.h"
#include "app/host_update_watcher.h"
#include "app/market_update.h"
#include "app/menu/main_screen.h"
#include "app/page_printer.h"
#include "app/startup/confirmation_screen.h"
#include "app/startup/locate_screen.h"
#include "app/startup/splash_screen.h"
#include "app/startup/startup_messages.h"
#include "app/tactics/tactics_screen.h"
#include "app/trend/trend_screen.h"
#include "app/update_notice.h"
#include "app/widgets/messenger.h"
#include "app/widgets/picture_box.h"
#include "data/market_data.h"
#include "platform/file_lookup.h"
#include "platform/working_dir.h"
#include "print/main_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QShortcut>

#include <algorithm>

namespace soramina {
namespace {

// This is the exit status when the locate screen is cancelled; its close box and the
// confirmation's close box end with 0.
constexpr int kExitFailure = 1;

QString HostProgramFailedMessage()
{
    return QStringLiteral("ソラミナ本体（OraMain）を起動できません。\r\n\r\n"
                          "ソラミナが正しくインストールされているか確認してください。");
}

} // namespace

ScreenRouter::ScreenRouter(AppState& state, AppServices services, QSizeF screenTwips)
    : state_(state)
    , services_(std::move(services))
    , screenTwips_(screenTwips)
{
    // From construction on, every event of the application passes through clickGuard_ before it
    // reaches its target.
    QCoreApplication::instance()->installEventFilter(&clickGuard_);
}

ScreenRouter::~ScreenRouter() = default;

void ScreenRouter::start()
{
    // Only one trailing separator is dropped: "/opt/sm/" becomes "/opt/sm", and a path without one
    // comes back unchanged.
    const auto withoutSeparator = [](QString dir) {
        if (dir.endsWith(kDirSeparator))
            dir.chop(1);
        return dir;
    };
    const WorkingDir working = CurrentWorkingDir();
    const QString programDir = withoutSeparator(working.path);
    // programDir is set before any branch, because the locate screen, the splash picture and
    // lookedInFolder all build on it.
    state_.paths.programDir = programDir;

    const DriverRead driver = ReadDriverFile(programDir);
    switch (driver.status) {
    case DriverStatus::Missing:
        // Missing and Empty stop the start here. The message names the folder as the user sees it
        // (working.shown), and the locate screen follows.
        chooseFolderAgain(DriverMissingStartMessage(withoutSeparator(working.shown)));
        return;
    case DriverStatus::Empty:
        chooseFolderAgain(DriverEmptyStartMessage(withoutSeparator(working.shown)));
        return;
    case DriverStatus::Unreadable:
        // The host type is then looked for in the working directory.
        state_.paths.dataDir.clear();
        break;
    case DriverStatus::Ok:
        state_.paths.dataDir = DataDirFromDriver(programDir, driver.dataDir);
        break;
    }

    const HostTypeRead hostType = ReadHostType(state_.paths.dataDir);
    switch (hostType.status) {
    case HostTypeStatus::CannotOpen:
    case HostTypeStatus::Unreadable:
        // A table that cannot be opened or read leads straight to the locate screen with no
        // message; a table with no number gets a message first.
        showLocateScreen();
        return;
    case HostTypeStatus::NoNumber:
        chooseFolderAgain(HostTypeNoNumberStartMessage(state_.paths.dataDir));
        return;
    case HostTypeStatus::Ok:
        state_.paths.hostType = hostType.hostType;
        break;
    }
    // Only a host type that was read reaches the splash.
    showSplash();
}

void ScreenRouter::showSplash()
{
    splash_ = std::make_unique<SplashScreen>(screenTwips_,
        ResolveCaseInsensitive(
            state_.paths.programDir + kDirSeparator + QStringLiteral("startup3.jpg")));
    connect(splash_.get(), &SplashScreen::finished, this, &ScreenRouter::showConfirmation);
    splash_->start();
}

void ScreenRouter::showConfirmation()
{
    confirmation_ = std::make_unique<ConfirmationScreen>(screenTwips_);
    connect(confirmation_.get(), &ConfirmationScreen::confirmed, this, &ScreenRouter::confirmed);
    connect(
        confirmation_.get(), &ConfirmationScreen::closedByUser, this, [this] { endProgram(0); });
    // The confirmation is shown before the splash is hidden, so one window stays up throughout.
    // The splash is kept, not destroyed.
    confirmation_->show();
    splash_->hide();
}

void ScreenRouter::confirmed()
{
    showMainScreen();
    // If the main screen failed to load, chooseFolderAgain has already shown the locate screen by
    // the time the confirmation is hidden.
    confirmation_->hide();
}

// The folder where COMTYPE.TBL was looked for: the data directory, else the working directory.
QString ScreenRouter::lookedInFolder() const
{
    // After an unreadable driver, dataDir is empty, so the program folder is named instead.
    return state_.paths.dataDir.isEmpty() ? state_.paths.programDir : state_.paths.dataDir;
}

void ScreenRouter::showLocateScreen()
{
    locate_ = std::make_unique<LocateScreen>(screenTwips_, state_.paths.programDir,
        lookedInFolder(), services_.messenger, services_.fileChooser);
    connect(locate_.get(), &LocateScreen::located, this, &ScreenRouter::located);
    // Cancel ends with status 1; the close box ends with 0.
    connect(locate_.get(), &LocateScreen::cancelled, this, [this] { endProgram(kExitFailure); });
    connect(locate_.get(), &LocateScreen::closedByUser, this, [this] { endProgram(0); });
    locate_->show();
}

void ScreenRouter::located(const HostLocation& location)
{
    state_.paths.dataDir = location.dataDir;
    // Both folders are set from the choice, and the update watcher later watches currentDataDir.
    state_.paths.currentDataDir = location.dataDir;
    state_.paths.hostType = location.hostType;
    // If the main screen then fails to load, chooseFolderAgain shows this same screen again and
    // asks for another folder, since locate_ still exists.
    locate_->hide();
    showMainScreen();
}

LoadResult ScreenRouter::loadMainScreen()
{
    // A second call neither reloads nor reconnects: an existing main screen counts as loaded, with
    // an empty message.
    if (main_)
        return {true, {}};
    main_ = std::make_unique<MainScreen>(state_, screenTwips_);
    connect(main_.get(), &MainScreen::hostProgramRequested, this, &ScreenRouter::startHostProgram);
    connect(main_.get(), &MainScreen::trendScreenRequested, this, &ScreenRouter::showTrendScreen);
    connect(
        main_.get(), &MainScreen::tacticsScreenRequested, this, &ScreenRouter::showTacticsScreen);
    connect(main_.get(), &MainScreen::printRequested, this, &ScreenRouter::printMainPage);
    connect(main_.get(), &MainScreen::endRequested, this, [this] { endProgram(0); });
    // F5 is attached before the load, so a failed load takes the shortcut away with the screen.
    addReloadKey(*main_);
    const LoadResult loaded = main_->load();
    // Watching starts only after a good load, because the watcher is given the files the main
    // screen read.
    if (!loaded.ok)
        dropMainScreen();
    else
        startWatching();
    return loaded;
}

void ScreenRouter::startWatching()
{
    watcher_ = std::make_unique<HostUpdateWatcher>(state_.paths.currentDataDir, state_.market);
    connect(watcher_.get(), &HostUpdateWatcher::updated, this, &ScreenRouter::applyUpdate);
    watcher_->start(main_->loadedFiles());
}

void ScreenRouter::addReloadKey(QWidget& screen)
{
    // Parented to the screen, the shortcut is deleted with it. In Qt's default window context it
    // fires only while that screen's window is active.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F5), &screen);
    connect(key, &QShortcut::activated, this, &ScreenRouter::reloadNow);
}

QWidget* ScreenRouter::shownScreen() const
{
    // The screens are checked in this order and the first visible one wins. The result is nullptr
    // while only a start-up screen is up.
    for (QWidget* screen : {static_cast<QWidget*>(main_.get()),
             static_cast<QWidget*>(tactics_.get()), static_cast<QWidget*>(trend_.get())}) {
        if (screen && screen->isVisible())
            return screen;
    }
    return nullptr;
}

void ScreenRouter::reloadNow()
{
    QWidget* screen = shownScreen();
    // F5 does nothing before the main screen has loaded (no watcher) or when none of the three
    // screens is visible.
    if (!watcher_ || !screen)
        return;
    // An accepted update reaches applyUpdate, which tells of it.
    const MarketSnapshot snapshot = watcher_->reloadNow();
    if (snapshot.status == SnapshotStatus::Accepted)
        return;
    // Unchanged files get the up-to-date tip. Any status other than these three goes to an error
    // box on the visible screen.
    if (snapshot.status == SnapshotStatus::Unchanged)
        ShowUpdateNotice(*screen, UpToDateNotice(state_.market));
    else if (snapshot.status == SnapshotStatus::Changing)
        // A host still writing is a passing state: told in the tip, never in a message box.
        ShowUpdateNotice(*screen, OneLineMessage(snapshot.message));
    else
        services_.messenger.showError(screen, OneLineMessage(snapshot.message));
}

void ScreenRouter::applyUpdate(const MarketData& market)
{
    const MarketData& old = state_.market;
    // old refers to state_.market itself, so everything needed from the old bars is read before
    // ApplyMarketUpdate replaces them. Both indexes are clamped to 0..kBarSlots; for example, a
    // savedLastBar of -1 reads slot 0.
    const int oldLast = std::clamp(int(old.savedLastBar), 0, kBarSlots);
    const int cursor = std::clamp(int(state_.cursorBar), 0, kBarSlots);
    // The cursor keeps its date while that week is still loaded; otherwise it goes to the last bar.
    const std::int32_t cursorDate = old.bars.dateLong[std::size_t(cursor)];
    // A screen that is already stale keeps the date saved at the first update, because its
    // weeksBack still counts against older bars. Example: oldLast 120 with weeksBack 3 saves the
    // date of slot 117. weeksBack 0 saves nothing, meaning the latest week. A weeksBack past
    // oldLast saves slot 0's date.
    if (tactics_ && !tacticsStale_) {
        const int weeksBack = tactics_->weeksBack();
        tacticsWeekDate_ = weeksBack == 0
            ? std::nullopt
            : std::optional(old.bars.dateLong[std::size_t(std::max(oldLast - weeksBack, 0))]);
    }
    ApplyMarketUpdate(state_, market);
    // Every existing working screen is marked stale; the branch below clears the mark for the one
    // on show.
    trendStale_ = trend_ != nullptr;
    tacticsStale_ = tactics_ != nullptr;

    QWidget* screen = shownScreen();
    if (screen == main_.get()) {
        main_->redrawChart();
        const std::optional<int> slot = SlotOfDate(state_.market, cursorDate);
        // The cursor is moved only when the old date is still loaded at or right of the first bar
        // shown.
        if (slot && *slot >= state_.surface.firstShownBar)
            main_->showCursorAt(float(*slot));
    } else if (screen && screen == tactics_.get()) {
        refreshTactics();
    } else if (screen && screen == trend_.get()) {
        trendStale_ = false;
        trend_->redrawCharts();
    }
    // The update tip goes only to a visible screen; hidden screens learn of the update through
    // their stale marks.
    if (screen)
        ShowUpdateNotice(*screen, UpdateNotice(state_.market));
}

void ScreenRouter::refreshTactics()
{
    // The saved date becomes a count of weeks back in the new bars; without a date, 0 shows the
    // latest week. The mark and the date are cleared before showWeek, so a later update starts
    // from nothing saved.
    const int weeksBack = tacticsWeekDate_ ? WeeksBackOfDate(state_.market, *tacticsWeekDate_) : 0;
    tacticsStale_ = false;
    tacticsWeekDate_.reset();
    tactics_->showWeek(weeksBack);
}

void ScreenRouter::showMainScreen()
{
    // On failure, the load message and the data folder go into the message, and the locate screen
    // follows; the main screen is not shown.
    if (const LoadResult loaded = loadMainScreen(); !loaded.ok) {
        chooseFolderAgain(DataFolderStartMessage(loaded.message, state_.paths.dataDir));
        return;
    }
    main_->show();
}

void ScreenRouter::dropMainScreen()
{
    // The watcher goes first, because it was started on the files this screen loaded; readoutBox
    // is cleared along with the screen.
    watcher_.reset();
    main_->hide();
    main_.reset();
    state_.readoutBox = nullptr;
}

std::unique_ptr<TrendScreen> ScreenRouter::createTrendScreen()
{
    // At creation, the readout box in state_ becomes the trend screen's. handBackFromTrend sets it
    // back to the main screen's.
    TrendScreenState shared {{state_.surface, state_.pitches, state_.market, state_.series,
                                 state_.trendTop, state_.trendBottom, state_.activeChart},
        state_.printLayout, state_.lastBarReadout, state_.pictures, state_.paths.programDir};
    auto screen = std::make_unique<TrendScreen>(
        shared, services_.printer, services_.messenger, screenTwips_);
    addReloadKey(*screen);
    state_.readoutBox = &screen->readout();
    connect(screen.get(), &TrendScreen::returnRequested, this, &ScreenRouter::handBackFromTrend);
    return screen;
}

std::unique_ptr<TacticsScreen> ScreenRouter::createTacticsScreen()
{
    TacticsState shared {state_.surface, state_.pitches, state_.market,
        state_.calendarHeightFraction, state_.paths.programDir};
    auto screen = std::make_unique<TacticsScreen>(shared, screenTwips_);
    addReloadKey(*screen);
    connect(
        screen.get(), &TacticsScreen::returnRequested, this, &ScreenRouter::handBackFromTactics);
    return screen;
}

void ScreenRouter::showTrendScreen()
{
    // The main screen is only hidden here; returnToMain shows it again.
    main_->hide();
    if (!trend_)
        trend_ = createTrendScreen();
    trend_->show();
    // A trend screen drawn before the last update is redrawn once when shown, with the mark
    // cleared first.
    if (trendStale_) {
        trendStale_ = false;
        trend_->redrawCharts();
    }
}

void ScreenRouter::showTacticsScreen()
{
    main_->hide();
    if (!tactics_)
        tactics_ = createTacticsScreen();
    tactics_->show();
    if (tacticsStale_)
        refreshTactics();
}

void ScreenRouter::handBackFromTrend()
{
    ChartSurface& surface = state_.surface;
    // The working screens change the shared chart surface. Its width and left edge, and after
    // tactics also its bar count and canvas, are put back before the main chart is drawn again.
    surface.scaleWidth = surface.fullWidth;
    surface.plotLeft = kPlotLeft;
    state_.readoutBox = main_->readoutBox;
    returnToMain(*trend_);
}

void ScreenRouter::handBackFromTactics()
{
    ChartSurface& surface = state_.surface;
    surface.scaleWidth = surface.fullWidth;
    surface.shownBars = state_.pitches.defaultShownBars;
    surface.plotLeft = kPlotLeft;
    surface.chart = &main_->chartBox->canvas();
    returnToMain(*tactics_);
}

void ScreenRouter::returnToMain(QWidget& screen)
{
    screen.hide();
    main_->show();
    // The chart is redrawn after showing, on the surface just restored.
    main_->redrawChart();
}

void ScreenRouter::startHostProgram()
{
    // Started detached, the host program runs on its own; the viewer learns only whether it
    // started.
    if (!QProcess::startDetached(QStringLiteral("OraMain")))
        services_.messenger.showError(main_.get(), HostProgramFailedMessage());
}

void ScreenRouter::printMainPage()
{
    // Everything is gathered when the button is pressed. state_.readoutBox must point at a live
    // box here, because its text goes on the page.
    PrintState print {state_.printLayout, state_.surface, state_.pitches, state_.market.bars,
        state_.market.dataPeriod, state_.market.working, state_.series.index, state_.series.trend,
        state_.trendTop, state_.trendBottom, state_.lastBarReadout};
    const MainPageSources sources {state_.mainIndex.index, state_.mainIndex.smoothed,
        state_.smoothShown, state_.cursorBar, state_.readoutBox->text()};
    const HeaderPictures pictures = LoadHeaderPictures(state_.pictures, state_.paths.programDir);
    // The drawer captures these locals by reference, so the printer has to use it before this
    // method returns.
    PrintPage(services_.printer, services_.messenger, main_.get(),
        [&](Canvas& page) { PrintMainPage(page, print, sources, pictures); });
}

void ScreenRouter::chooseFolderAgain(const QString& message)
{
    // The next folder gets a fresh main screen.
    if (main_)
        dropMainScreen();
    // The message has no owner window; the main screen may just have been dropped.
    services_.messenger.showError(nullptr, message);
    // The screen that sent a choice is shown again, never replaced while it is emitting.
    if (!locate_)
        showLocateScreen();
    // A folder that was named and found wanting: the screen asks for another.
    if (!state_.paths.dataDir.isEmpty())
        locate_->askAgain(lookedInFolder());
    locate_->show();
}

void ScreenRouter::endProgram(int exitStatus)
{
    services_.endProgram(exitStatus);
}

} // namespace soramina
