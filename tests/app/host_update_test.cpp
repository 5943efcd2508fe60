// The host's weekly update reaching the open viewer: applied on the screen shown, the main
// screen's cursor and the tactics screen's week kept by their dates, and F5 with files that
// cannot be read whole leaving the screen as it was.
#include "app/host_update_watcher.h"
#include "app/support/router_test.h"
#include "app/tactics/tactics_screen.h"
#include "app/trend/trend_screen.h"
#include "app/widgets/picture_box.h"
#include "engine/readout_text.h"

#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace soramina {
namespace {

// The host's files as a host leaves them once its write is long done: older than the quiet and
// the grace time.
void Settle(const QString& path)
{
    const timespec past[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 120, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), past, 0), 0);
}

// The host's week closed: the 300-week window moved on by one, the new week higher.
void MoveWindowOn(HostFixture& fixture)
{
    std::vector<float> dates = HostFixture::WeeklyDates();
    dates.erase(dates.begin());
    dates.push_back(231201);
    fixture.writeDates(dates);
    std::vector<PriceRecord> bars = HostFixture::SteadyBars(300);
    bars.erase(bars.begin());
    bars.push_back(bars.back());
    bars.back().close += 40;
    fixture.writePrices(1004, bars);
}

// The viewer on a host installation of 300 weeks, at its main screen.
class Viewer
{
public:
    Viewer()
    {
        fixture.writeInstallation();
        started.emplace(fixture.programDir());
        router().showMainScreen();
        main = router().mainScreen();
        main->show();
    }

    ScreenRouter& router() { return started->router; }
    AppState& state() { return started->state; }
    QStringList& errors() { return started->test.messenger.errors; }
    QString datePath() const { return fixture.dataDir() + QStringLiteral("date.wek"); }
    QString pricePath() const { return fixture.dataDir() + QStringLiteral("w/1/w1004"); }

    void moveWindowOn()
    {
        MoveWindowOn(fixture);
        settle();
    }

    void settle()
    {
        for (const QString& path : {datePath(), pricePath()}) {
            if (QFile::exists(path))
                Settle(path);
        }
    }

    MarketSnapshot reload() { return router().updateWatcher()->reloadNow(); }

    std::int32_t dateAt(float bar) { return state().market.bars.dateLong[std::size_t(bar)]; }

    HostFixture fixture;
    std::optional<StartedRouter> started;
    MainScreen* main = nullptr;
};

TEST(HostUpdate, TheMainCursorKeepsItsDateWhenTheWindowMoves)
{
    Viewer viewer;
    AppState& state = viewer.state();
    for (int k = 0; k < 5; ++k)
        QTest::keyClick(viewer.main->chartBox, Qt::Key_Left);
    ASSERT_EQ(state.cursorBar, 295.0f);
    const std::int32_t cursorDate = viewer.dateAt(state.cursorBar);

    viewer.moveWindowOn();
    ASSERT_EQ(viewer.reload().status, SnapshotStatus::Accepted);
    EXPECT_EQ(viewer.dateAt(state.market.savedLastBar), 20231201);
    EXPECT_EQ(state.cursorBar, 294.0f);
    EXPECT_EQ(viewer.dateAt(state.cursorBar), cursorDate);
    EXPECT_EQ(viewer.main->readoutBox->text(),
        CursorReadout(
            state.market.bars, 294, state.series.index[294], state.mainIndex.smoothed[294]));
    EXPECT_EQ(viewer.main->accessibleDescription(),
        QStringLiteral("データを更新しました（2023年12月1日の週まで）"));
    EXPECT_TRUE(viewer.errors().isEmpty());
}

// A cursor on this week stays on that week when a new one arrives; a cursor whose week has
// left the chart's shown bars goes to the last bar.
TEST(HostUpdate, TheCursorStaysOnItsWeekOrGoesToTheLastBar)
{
    Viewer viewer;
    AppState& state = viewer.state();
    const std::int32_t lastDate = viewer.dateAt(state.cursorBar);
    viewer.moveWindowOn();
    ASSERT_EQ(viewer.reload().status, SnapshotStatus::Accepted);
    EXPECT_EQ(state.cursorBar, 299.0f);
    EXPECT_EQ(viewer.dateAt(state.cursorBar), lastDate);
    EXPECT_TRUE(state.lastBarReadout.contains(QStringLiteral("2023")));

    Viewer leaving;
    AppState& leavingState = leaving.state();
    leaving.main->showCursorAt(float(leavingState.surface.firstShownBar));
    leaving.moveWindowOn();
    ASSERT_EQ(leaving.reload().status, SnapshotStatus::Accepted);
    EXPECT_EQ(leavingState.cursorBar, 300.0f);
    EXPECT_EQ(leaving.main->readoutBox->text(), leavingState.lastBarReadout);
}

// A host that writes its update while the viewer starts: the files taken before the load are
// the ones the watch starts from, so an update between the load and the watch's start is read.
TEST(HostUpdate, AnUpdateBetweenTheLoadAndTheWatchIsRead)
{
    HostFixture fixture;
    fixture.writeInstallation();
    MarketData shown;
    shown.indexCode = 1004;
    const HostFilesIdentity loaded = IdentifyHostFiles(fixture.dataDir(), shown);
    ASSERT_TRUE(LoadMarketData(fixture.dataDir(), shown).ok);
    MoveWindowOn(fixture);

    HostUpdateWatcher watcher(fixture.dataDir(), shown, {50, 60000});
    std::optional<MarketData> offered;
    QObject::connect(&watcher, &HostUpdateWatcher::updated,
        [&](const MarketData& market) { offered = market; });
    watcher.start(loaded);
    // A bound for a hang only: the update is offered after the quiet time.
    const QDeadlineTimer deadline(30000);
    while (!offered && !deadline.hasExpired())
        QTest::qWait(20);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->bars.dateLong[std::size_t(offered->savedLastBar)], 20231201);
}

// The week shown is kept by its date, whether the screen is shown at the update or brought up
// to date when it is next shown; this week stays this week.
TEST(HostUpdate, TheTacticsScreenKeepsItsWeekByDate)
{
    struct Case
    {
        const char* name;
        int weeksBack;
        bool shownAtUpdate;
        int weeksBackAfter;
    };
    const Case cases[] = {
        {"an earlier week, shown", 3, true, 4},
        {"an earlier week, hidden", 3, false, 4},
        {"this week, shown", 0, true, 0},
        {"this week, hidden", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewer viewer;
        ScreenRouter& router = viewer.router();
        router.showTacticsScreen();
        TacticsScreen* tactics = router.tacticsScreen();
        ASSERT_NE(tactics, nullptr);
        tactics->showWeek(c.weeksBack);
        const std::int32_t weekDate
            = viewer.dateAt(viewer.state().market.savedLastBar - float(c.weeksBack));
        if (!c.shownAtUpdate)
            router.handBackFromTactics();

        viewer.moveWindowOn();
        ASSERT_EQ(viewer.reload().status, SnapshotStatus::Accepted);
        if (!c.shownAtUpdate)
            router.showTacticsScreen();
        EXPECT_EQ(tactics->weeksBack(), c.weeksBackAfter);
        const std::int32_t shownDate
            = viewer.dateAt(viewer.state().market.savedLastBar - float(tactics->weeksBack()));
        EXPECT_EQ(shownDate, c.weeksBack == 0 ? 20231201 : weekDate);
        // The advice's header line carries the week's date.
        const QString day
            = QStringLiteral("%1月%2日").arg(shownDate / 100 % 100).arg(shownDate % 100);
        EXPECT_TRUE(tactics->adviceText().contains(day)) << tactics->adviceText().toStdString();
    }
}

// F5 on files the host is cutting or has taken away: one line that names the file, and the
// screen as it was, to the pixel.
TEST(HostUpdate, F5WithFilesThatCannotBeReadWholeLeavesTheScreenAsItWas)
{
    struct Case
    {
        const char* name;
        std::function<void(HostFixture&)> spoil;
        const char* named;
    };
    const Case cases[] = {
        {"a cut date file", [](HostFixture& f) { f.writeDateFile("231201\r\n2312"); },
            "日付ファイル"},
        {"a cut price file",
            [](HostFixture& f) { f.writePriceFile(1004, QByteArray(26 * 100 + 7, '\x01')); },
            "w/1/w1004"},
        {"a price file gone",
            [](HostFixture& f) { QFile::remove(f.dataDir() + QStringLiteral("w/1/w1004")); },
            "株価ファイル"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewer viewer;
        // Active before the picture is taken, so that the focus frame is in both.
        QApplication::setActiveWindow(viewer.main);
        QTest::keyClick(viewer.main->chartBox, Qt::Key_Left);
        const QImage before = viewer.main->grab().toImage();
        const QString readout = viewer.main->readoutBox->text();
        const float lastBar = viewer.state().market.savedLastBar;

        c.spoil(viewer.fixture);
        viewer.settle();
        QTest::keyClick(viewer.main, Qt::Key_F5);

        ASSERT_EQ(viewer.errors().size(), 1);
        const QString line = viewer.errors().front();
        EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')));
        EXPECT_TRUE(line.contains(QString::fromUtf8(c.named))) << line.toStdString();
        // The chart stays: a line saying it cannot be shown would be false.
        EXPECT_FALSE(line.contains(QStringLiteral("表示できません"))) << line.toStdString();
        EXPECT_EQ(viewer.state().market.savedLastBar, lastBar);
        EXPECT_EQ(viewer.main->readoutBox->text(), readout);
        EXPECT_EQ(viewer.main->grab().toImage(), before);
    }
}

// F5 while the host writes: a passing state, told in the tip and not in a message box; the
// screen's own description is back once the tips (this one and the update's) have ended.
TEST(HostUpdate, F5WhileTheHostWritesTellsItInTheTip)
{
    Viewer viewer;
    const QString own = viewer.main->accessibleDescription();
    const float lastBar = viewer.state().market.savedLastBar;
    MoveWindowOn(viewer.fixture);
    QApplication::setActiveWindow(viewer.main);
    QTest::keyClick(viewer.main, Qt::Key_F5);

    EXPECT_TRUE(viewer.errors().isEmpty());
    EXPECT_EQ(viewer.state().market.savedLastBar, lastBar);
    EXPECT_TRUE(viewer.main->accessibleDescription().contains(QStringLiteral("書き込まれています")))
        << viewer.main->accessibleDescription().toStdString();
    // A bound for a hang only: the update follows after the quiet time, its tip after it.
    const QDeadlineTimer deadline(60000);
    while (viewer.main->accessibleDescription() != own && !deadline.hasExpired())
        QTest::qWait(100);
    EXPECT_EQ(viewer.main->accessibleDescription(), own);
    EXPECT_EQ(viewer.dateAt(viewer.state().market.savedLastBar), 20231201);
}

// The trend screen shown at an update draws the new bars at once.
TEST(HostUpdate, TheTrendScreenShownDrawsTheNewBars)
{
    Viewer viewer;
    viewer.router().showTrendScreen();
    TrendScreen* trend = viewer.router().trendScreen();
    ASSERT_NE(trend, nullptr);
    const QImage before = trend->chart(0).grab().toImage();
    viewer.moveWindowOn();
    ASSERT_EQ(viewer.reload().status, SnapshotStatus::Accepted);
    EXPECT_NE(trend->chart(0).grab().toImage(), before);
    EXPECT_EQ(trend->readout().text(), viewer.state().lastBarReadout);
    EXPECT_EQ(trend->accessibleDescription(),
        QStringLiteral("データを更新しました（2023年12月1日の週まで）"));
}

// A host state `weeks` weeks after the fixture's: the window moved on, each new week's close
// its own, so that the last date and the last close together tell which state a screen shows.
struct HostState
{
    QByteArray dates;
    QByteArray prices;
    std::int32_t lastDate = 0;
    float lastClose = 0;
};

HostState StateAfter(int weeks)
{
    HostState state;
    QDate last(2023, 11, 24);
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        const QDate d = last.addDays(7 * (slot - kBarSlots + weeks));
        state.dates
            += QByteArray::number(d.year() % 100 * 10000 + d.month() * 100 + d.day()) + "\r\n";
        state.lastDate = d.year() * 10000 + d.month() * 100 + d.day();
    }
    std::vector<PriceRecord> bars = HostFixture::SteadyBars(300);
    for (int k = 0; k < weeks; ++k) {
        bars.erase(bars.begin());
        bars.push_back(bars.back());
        bars.back().close = 2000.0f + float(weeks) + float(k);
    }
    for (const PriceRecord& record : bars)
        state.prices += EncodePriceRecord(record);
    state.lastClose = bars.back().close;
    return state;
}

// One file written as a host writes it, with pauses inside the write far shorter than the
// quiet time.
void HostWrite(const QString& path, const QByteArray& bytes, int way)
{
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
    QFile file(path);
    switch (way % 4) {
    case 0: // in place, in chunks
        file.open(QIODevice::ReadWrite);
        for (qsizetype at = 0; at < bytes.size(); at += 1000) {
            file.write(bytes.mid(at, 1000));
            file.flush();
            pause();
        }
        file.resize(bytes.size());
        break;
    case 1: { // a new file renamed over the name
        QFile fresh(path + QStringLiteral(".new"));
        fresh.open(QIODevice::WriteOnly);
        fresh.write(bytes.left(bytes.size() / 2));
        fresh.flush();
        pause();
        fresh.write(bytes.mid(bytes.size() / 2));
        fresh.close();
        std::rename(
            QFile::encodeName(fresh.fileName()).constData(), QFile::encodeName(path).constData());
        break;
    }
    case 2: // truncated, then written
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.flush();
        pause();
        file.write(bytes);
        break;
    case 3: // deleted, then made again
        QFile::remove(path);
        pause();
        file.open(QIODevice::WriteOnly);
        file.write(bytes.left(100));
        file.flush();
        pause();
        file.write(bytes.mid(100));
        break;
    }
}

// The viewer left open while a host writes its update in every way a host does, from another
// thread: each state a screen shows is one whole state of the host's, never its date file
// beside the price file of another, and the last one is shown in the end.
TEST(HostUpdate, TheViewerShowsOnlyWholeStatesWhileTheHostWrites)
{
    Viewer viewer;
    constexpr int kStates = 8;
    std::vector<HostState> states;
    for (int weeks = 0; weeks <= kStates; ++weeks)
        states.push_back(StateAfter(weeks));
    std::vector<std::pair<std::int32_t, float>> shown;
    AppState& state = viewer.state();
    QObject::connect(viewer.router().updateWatcher(), &HostUpdateWatcher::updated, [&] {
        const auto last = std::size_t(state.market.savedLastBar);
        shown.emplace_back(state.market.bars.dateLong[last], state.market.bars.close[last]);
    });
    std::atomic<bool> written = false;
    std::thread host([&] {
        for (int k = 1; k <= kStates; ++k) {
            HostWrite(viewer.datePath(), states[std::size_t(k)].dates, k);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            HostWrite(viewer.pricePath(), states[std::size_t(k)].prices, k);
            // Every other state is followed by the next one within the quiet time.
            if (k % 2 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        }
        written = true;
    });
    const auto lastShown
        = [&] { return !shown.empty() && shown.back().first == states.back().lastDate; };
    // A bound for a hang only: the host's writes take about 20 seconds.
    const QDeadlineTimer deadline(120000);
    while (!(written && lastShown()) && !deadline.hasExpired())
        QTest::qWait(50);
    host.join();
    ASSERT_TRUE(lastShown());
    for (const auto& [date, close] : shown) {
        const auto whole = std::find_if(
            states.begin(), states.end(), [&](const HostState& s) { return s.lastDate == date; });
        ASSERT_NE(whole, states.end()) << date;
        EXPECT_EQ(close, whole->lastClose) << date;
    }
    EXPECT_EQ(shown.back().second, states.back().lastClose);
    EXPECT_TRUE(viewer.errors().isEmpty());
}

} // namespace
} // namespace soramina
