#pragma once

#include "app/click_through_guard.h"
#include "data/market_data.h"

#include <QObject>
#include <QSizeF>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace soramina {

struct AppState;
struct HostLocation;
class LocateScreen;
class FileChooser;
class Messenger;
class PagePrinter;
class SplashScreen;
class ConfirmationScreen;
class MainScreen;
class TacticsScreen;
class TrendScreen;
class HostUpdateWatcher;

// What the screens need from the desktop, so that tests can stand in for it.
struct AppServices
{
    Messenger& messenger;
    FileChooser& fileChooser;
    PagePrinter& printer;
    std::function<void(int exitStatus)> endProgram; // leaves the event loop
};

// Owns the screens of the process and switches between them: start-up (splash, confirmation or
// locate screen), the main screen, and the trend and tactics screens, each created at its first
// showing and afterwards only hidden and shown again. The hand-back steps that restore the main
// chart's drawing state live here.
class ScreenRouter : public QObject
{
    Q_OBJECT
public:
    ScreenRouter(AppState& state, AppServices services, QSizeF screenTwips);
    ~ScreenRouter() override;

    // The start of the process in the current working directory: reads `driver` and the host type,
    // then shows the splash screen, or the locate screen when COMTYPE.TBL is missing. A message
    // about the data folder is followed by the locate screen too.
    void start();

    // Creates and loads the main screen at its first showing; the load's failure, after which
    // there is no main screen.
    LoadResult loadMainScreen();
    // The main screen, loaded first if need be; a failed load is told and leads to the locate
    // screen.
    void showMainScreen();
    void showTrendScreen();
    void showTacticsScreen();
    void handBackFromTrend();
    void handBackFromTactics();
    void startHostProgram();
    void printMainPage();
    void endProgram(int exitStatus);
    // F5 on a screen: the host's files read now; an update is applied, bars that cannot be
    // read whole are told in one line and the bars shown stay; files still being written are
    // told in the update tip.
    void reloadNow();
    // Puts an accepted update of the host in place of the shown bars: the screen shown is drawn
    // again (the main screen's cursor and the tactics screen's week kept by their dates), the
    // others when they are next shown.
    void applyUpdate(const MarketData& market);

    HostUpdateWatcher* updateWatcher() const { return watcher_.get(); }

    SplashScreen* splashScreen() const { return splash_.get(); }
    ConfirmationScreen* confirmationScreen() const { return confirmation_.get(); }
    LocateScreen* locateScreen() const { return locate_.get(); }
    MainScreen* mainScreen() const { return main_.get(); }
    TrendScreen* trendScreen() const { return trend_.get(); }
    TacticsScreen* tacticsScreen() const { return tactics_.get(); }

private:
    // The working screens behind the main screen's buttons, on the shared state, each with its
    // return wired to its hand-back.
    std::unique_ptr<TrendScreen> createTrendScreen();
    std::unique_ptr<TacticsScreen> createTacticsScreen();

    void showSplash();
    void showConfirmation();
    void showLocateScreen();
    void located(const HostLocation& location);
    void confirmed();
    // After a message about the data folder: the locate screen, to choose another one (its
    // キャンセル ends the program).
    void chooseFolderAgain(const QString& message);
    QString lookedInFolder() const;
    void returnToMain(QWidget& screen);
    void dropMainScreen();
    void startWatching();
    // F5 on the screen reloads.
    void addReloadKey(QWidget& screen);
    QWidget* shownScreen() const;
    // The tactics screen brought up to date with the bars: on the week it showed, or this week.
    void refreshTactics();

    AppState& state_;
    AppServices services_;
    ClickThroughGuard clickGuard_;
    QSizeF screenTwips_;
    std::unique_ptr<SplashScreen> splash_;
    std::unique_ptr<ConfirmationScreen> confirmation_;
    std::unique_ptr<LocateScreen> locate_;
    std::unique_ptr<MainScreen> main_;
    std::unique_ptr<TrendScreen> trend_;
    std::unique_ptr<TacticsScreen> tactics_;
    std::unique_ptr<HostUpdateWatcher> watcher_;
    bool trendStale_ = false; // drawn from bars since replaced
    bool tacticsStale_ = false;
    std::optional<std::int32_t> tacticsWeekDate_; // the earlier week a stale tactics screen showed
};

} // namespace soramina
