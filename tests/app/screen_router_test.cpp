/*
 * Checks ScreenRouter, which leads from start-up through the splash and confirmation screens, or
 * the locate screen, to the main screen, and from there to the trend and tactics screens and back.
 * The RouterTest fixture supplies the router, state, a host installation and TestServices. These
 * services record the messages shown, the file choices handed out, the printed pages and the exit
 * statuses, so tests assert on those records instead of dialogs or a real exit. Start-up tests
 * damage the installation in one way each and follow which screen appears. Navigation tests start
 * at the main screen and check that the shared AppState and the main chart are put back on each
 * return.
 */
#include "app/screen_router.h"

#include "app/app_state.h"
#include "app/menu/main_screen.h"
#include "app/startup/confirmation_screen.h"
#include "app/startup/locate_screen.h"
#include "app/startup/splash_screen.h"
#include "app/startup/startup_layout.h"
#include "app/startup/startup_messages.h"
#include "app/support/image_compare.h"
#include "app/support/router_test.h"
#include "app/tactics/tactics_screen.h"
#include "app/trend/trend_screen.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"
#include "data/install_paths.h"
#include "data/market_data.h"
#include "engine/readout_text.h"
#include "support/child_process.h"
#include "support/host_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <unistd.h>

namespace soramina {
namespace {

class StartUp : public RouterTest
{
protected:
    QByteArray driverBytes() const
    {
        QFile file(fixture.programDir() + "/driver");
        // A file that cannot be opened reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(StartUp, SplashThenConfirmationThenMainScreen)
{
    fixture.writeInstallation();
    start();
    EXPECT_EQ(state.paths.programDir, fixture.programDir());
    EXPECT_EQ(state.paths.dataDir, fixture.dataDir());
    EXPECT_EQ(state.paths.hostType, 4);

    SplashScreen* splash = router->splashScreen();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->windowTitle(), QString("ソラミナ"));
    EXPECT_EQ(splash->geometry(), PixelRect(SplashRect(kFullHd)));
    EXPECT_EQ(router->confirmationScreen(), nullptr);

    // Fires the splash's timer directly instead of waiting for it.
    splash->timerFired();
    ConfirmationScreen* confirmation = router->confirmationScreen();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_FALSE(splash->isVisible());
    EXPECT_TRUE(confirmation->isVisible());
    EXPECT_EQ(confirmation->windowTitle(), QString("ご確認"));

    QTest::mouseClick(confirmation->confirmButton, Qt::LeftButton);
    main = router->mainScreen();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(confirmation->isVisible());
    // The title is padded with 80 spaces.
    EXPECT_EQ(main->windowTitle(), QString("戦略指示画面") + QString(80, ' '));
    EXPECT_EQ(state.market.indexCode, 1004.0f);
    EXPECT_TRUE(test.messenger.errors.isEmpty());
    EXPECT_TRUE(test.exitStatuses.empty());
}

// Pictures that are not files (a FIFO, a link to an endless device, a folder): the splash and
// the main screen go without them at once, as without missing ones.
TEST(StartUpPictures, WhatIsNotAFileIsLeftOutAtOnce)
{
    // Each kind gets its own fixture, state and router. SCOPED_TRACE names the kind on failure.
    for (const NotAFile kind : kNotAFileKinds) {
        SCOPED_TRACE(NameOf(kind));
        HostFixture fixture;
        fixture.writeInstallation();
        for (const char* name : {"startup3.jpg", "bgimaged.gif"})
            ASSERT_TRUE(PlaceNotAFile(fixture.programDir() + '/' + name, kind));
        // Start-ups in this file run with the current directory set to the program directory.
        ScopedCurrentDir cwd(fixture.programDir());
        AppState state;
        TestServices test;
        // A picture whose reading blocks ends this test program instead of hanging it.
        ::alarm(30);
        ScreenRouter router(state, test.services(), kFullHd);
        router.start();
        ASSERT_NE(router.splashScreen(), nullptr);
        // Goes straight to the main screen, without the confirmation click.
        router.showMainScreen();
        ::alarm(0);
        ASSERT_NE(router.mainScreen(), nullptr);
        EXPECT_TRUE(router.mainScreen()->isVisible());
        EXPECT_TRUE(test.messenger.errors.isEmpty());
    }
}

// A relative data directory in `driver` is taken from the program directory.
TEST_F(StartUp, ARelativeDriverIsTakenFromTheProgramDirectory)
{
    fixture.writeInstallation();
    // The CRLF ending is dropped and the relative path is put after the program directory and a
    // slash.
    fixture.writeDriver("../hostdata/\r\n");
    start();
    // The path is kept as written, with "..", not normalised.
    EXPECT_EQ(state.paths.dataDir, fixture.programDir() + "/../hostdata/");
    EXPECT_EQ(state.paths.hostType, 4);
    EXPECT_NE(router->splashScreen(), nullptr);
}

// A `driver` that leads nowhere or names no folder: the message names the file and says what to
// do, and the locate screen follows, whose choice writes `driver` anew.
TEST_F(StartUp, AnUnusableDriverIsToldAndLeadsToTheLocateScreen)
{
    struct Case
    {
        const char* what;
        void (*damage)(HostFixture&);
        // Builds the expected message from the program directory.
        QString (*message)(const QString& programDir);
    };
    const Case cases[] = {
        {"driver a link to nowhere",
            [](HostFixture& f) {
                QFile::remove(f.programDir() + "/driver");
                // Leaves driver as a link whose target does not exist.
                QFile::link(f.programDir() + "/nowhere", f.programDir() + "/driver");
            },
            DriverMissingStartMessage},
        {"empty driver", [](HostFixture& f) { f.writeDriver(""); }, DriverEmptyStartMessage},
    };
    for (const Case& c : cases) {
        HostFixture fixture;
        fixture.writeInstallation();
        c.damage(fixture);
        ScopedCurrentDir cwd(fixture.programDir());
        AppState state;
        TestServices test;
        ScreenRouter router(state, test.services(), kFullHd);
        router.start();
        // Exactly one message, equal to the case's builder.
        EXPECT_EQ(test.messenger.errors, QStringList {c.message(fixture.programDir())}) << c.what;
        EXPECT_TRUE(test.messenger.errors.value(0).contains(fixture.programDir() + "/driver"));
        // The phrase checked here is expected in none of these start-up messages.
        EXPECT_FALSE(test.messenger.errors.value(0).contains("やり直して")) << c.what;
        // The program goes on to the locate screen instead of ending.
        EXPECT_TRUE(test.exitStatuses.empty()) << c.what;
        ASSERT_NE(router.locateScreen(), nullptr) << c.what;
        EXPECT_TRUE(router.locateScreen()->isVisible()) << c.what;

        // Each search click takes the next path from choices, in order. Choosing the type file
        // makes its folder the data folder.
        test.fileChooser.choices = {fixture.dataDir() + "COMTYPE.TBL"};
        QTest::mouseClick(router.locateScreen()->searchButton, Qt::LeftButton);
        QTest::mouseClick(router.locateScreen()->finishButton, Qt::LeftButton);
        ASSERT_NE(router.mainScreen(), nullptr) << c.what;
        EXPECT_TRUE(router.mainScreen()->isVisible()) << c.what;
    }
}

// The folder named by `driver` (or chosen) holds COMTYPE.TBL but not what the viewer needs:
// after the message, the locate screen asks for another folder, and a good one leads on to
// the main screen; キャンセル there ends the program with a message naming the folder.
TEST_F(StartUp, AWrongFolderLeadsBackToTheLocateScreen)
{
    struct Case
    {
        const char* what;
        void (*damage)(HostFixture&);
        QString firstWords;
        // true for faults found before the splash (an unreadable host type). false for files found
        // missing only when the main screen loads.
        bool atStart; // told before the splash, else when the main screen loads
    };
    const Case cases[] = {
        {"no date file", [](HostFixture& f) { QFile::remove(f.dataDir() + "date.wek"); },
            "日付ファイルが見つかりません。", false},
        {"no price file", [](HostFixture& f) { QFile::remove(f.dataDir() + "w/1/w1004"); },
            "株価ファイルが見つかりません。", false},
        {"host type without a number", [](HostFixture& f) { f.writeHostType("none\r\n"); },
            "ComType.TBL ファイルから種別番号を読み込めません。", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostFixture wrong;
        wrong.writeInstallation();
        c.damage(wrong);
        HostFixture good;
        good.writeInstallation();
        // The current directory is the wrong fixture's program directory, so its driver leads to
        // the damaged folder.
        ScopedCurrentDir cwd(wrong.programDir());
        AppState state;
        TestServices test;
        ScreenRouter router(state, test.services(), kFullHd);
        router.start();
        // Load-time faults show only after the splash and the confirmation have been passed.
        if (!c.atStart) {
            ASSERT_NE(router.splashScreen(), nullptr);
            router.splashScreen()->timerFired();
            QTest::mouseClick(router.confirmationScreen()->confirmButton, Qt::LeftButton);
        }
        ASSERT_EQ(test.messenger.errors.size(), 1);
        const QString told = test.messenger.errors.front();
        EXPECT_TRUE(told.startsWith(c.firstWords)) << told.toStdString();
        EXPECT_TRUE(told.contains(wrong.dataDir())) << told.toStdString();
        EXPECT_FALSE(told.contains("やり直して")) << told.toStdString();
        EXPECT_TRUE(test.exitStatuses.empty());
        EXPECT_EQ(router.mainScreen(), nullptr);
        LocateScreen* locate = router.locateScreen();
        ASSERT_NE(locate, nullptr);
        EXPECT_TRUE(locate->isVisible());
        // Line breaks are removed on both sides, so only the words are compared.
        EXPECT_EQ(locate->messageLabel->text().remove('\n'),
            LocateScreen::askAgainText().remove('\r').remove('\n'));

        // The same wrong folder again: a message (the locate screen's own for a type file it
        // refuses), and the screen again.
        test.fileChooser.choices = {wrong.dataDir() + "COMTYPE.TBL"};
        QTest::mouseClick(locate->searchButton, Qt::LeftButton);
        QTest::mouseClick(locate->finishButton, Qt::LeftButton);
        // Refusing the same folder again adds one message, and the same locate screen instance
        // stays shown.
        EXPECT_EQ(test.messenger.errors.size(), 2);
        EXPECT_EQ(router.locateScreen(), locate);
        EXPECT_TRUE(locate->isVisible());
        if (!c.atStart) {
            // After a load-time fault, the refused choice is not kept in the path label.
            EXPECT_TRUE(locate->pathLabel->text().isEmpty());
        }

        // A good folder: the main screen, and `driver` names it for the next start.
        test.fileChooser.choices = {good.dataDir() + "COMTYPE.TBL"};
        QTest::mouseClick(locate->searchButton, Qt::LeftButton);
        QTest::mouseClick(locate->finishButton, Qt::LeftButton);
        // The good folder adds no message, so the count stays at 2.
        EXPECT_EQ(test.messenger.errors.size(), 2);
        ASSERT_NE(router.mainScreen(), nullptr);
        EXPECT_TRUE(router.mainScreen()->isVisible());
        EXPECT_FALSE(locate->isVisible());
        EXPECT_EQ(state.paths.dataDir, good.dataDir());
        EXPECT_TRUE(test.exitStatuses.empty());
    }
}

TEST_F(StartUp, CancelAfterAWrongFolderNamesItAndEnds)
{
    fixture.writeInstallation();
    // The date file is missing, so the main screen's load fails after the confirmation.
    QFile::remove(fixture.dataDir() + "date.wek");
    start();
    router->splashScreen()->timerFired();
    QTest::mouseClick(router->confirmationScreen()->confirmButton, Qt::LeftButton);
    ASSERT_NE(router->locateScreen(), nullptr);
    QTest::mouseClick(router->locateScreen()->cancelButton, Qt::LeftButton);
    ASSERT_EQ(test.messenger.errors.size(), 2);
    // The second message comes from cancelling, and it names the data folder that failed.
    EXPECT_EQ(test.messenger.errors[1], LocateScreen::unusableCancelText(fixture.dataDir()));
    EXPECT_EQ(test.exitStatuses, std::vector<int> {1});
}

TEST_F(StartUp, TooFewBarsAreToldWhenTheMainScreenLoads)
{
    // 120 bars is too few for the main screen, where the other tests use 160.
    fixture.writeInstallation(120);
    start();
    router->showMainScreen();
    EXPECT_EQ(test.messenger.errors,
        QStringList {DataFolderStartMessage(TooFewBarsMessage(), fixture.dataDir())});
    EXPECT_TRUE(test.messenger.errors.value(0).contains(fixture.dataDir()));
    EXPECT_EQ(router->mainScreen(), nullptr);
    EXPECT_TRUE(router->locateScreen()->isVisible());
}

TEST_F(StartUp, MissingHostTypeFileOpensTheLocateScreen)
{
    fixture.writeInstallation();
    QFile::remove(fixture.dataDir() + "COMTYPE.TBL");
    start();
    // Without the type file, the splash is never created and the locate screen comes first.
    EXPECT_EQ(router->splashScreen(), nullptr);
    LocateScreen* locate = router->locateScreen();
    ASSERT_NE(locate, nullptr);
    EXPECT_TRUE(locate->isVisible());
    EXPECT_EQ(locate->windowTitle(), QString("[ﾌｧｲﾙを開く]ﾀﾞｲｱﾛｸﾞを表示するｻﾝﾌﾟﾙ"));
    EXPECT_TRUE(locate->pathLabel->text().isEmpty());
    // Cancel is the default button.
    EXPECT_TRUE(locate->cancelButton->isDefault());
}

TEST_F(StartUp, LocateScreenRefusesBadChoicesAndTakesAGoodOne)
{
    fixture.writeInstallation();
    const QByteArray hostType = "4\r\n";
    QFile::remove(fixture.dataDir() + "COMTYPE.TBL");
    // driver leads nowhere, so start-up needs the locate screen.
    fixture.writeDriver("/nowhere/\r\n");
    // The host type file lies in a folder whose name begins with "Com".
    const QString common = fixture.dataDir() + "Common/";
    QDir().mkpath(common);
    {
        QFile file(common + "ComType.TBL");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(hostType);
    }
    // The date and price files are copied, so Common is a complete data folder.
    QFile::copy(fixture.dataDir() + "date.wek", common + "date.wek");
    QDir().mkpath(common + "w/1");
    QFile::copy(fixture.dataDir() + "w/1/w1004", common + "w/1/w1004");
    start();
    LocateScreen* locate = router->locateScreen();
    ASSERT_NE(locate, nullptr);

    // Finish without a choice, then with a file of another name.
    test.fileChooser.choices = {fixture.dataDir() + "date.wek", common + "ComType.TBL"};
    QTest::mouseClick(locate->finishButton, Qt::LeftButton);
    QTest::mouseClick(locate->searchButton, Qt::LeftButton);
    QTest::mouseClick(locate->finishButton, Qt::LeftButton);
    EXPECT_EQ(test.messenger.errors.size(), 2);
    EXPECT_TRUE(locate->isVisible());
    // Refused choices leave driver untouched.
    EXPECT_EQ(driverBytes(), QByteArray("/nowhere/\r\n"));
    // The chooser opens in the program directory with these three filters.
    EXPECT_EQ(test.fileChooser.lastStartDir, fixture.programDir());
    EXPECT_EQ(test.fileChooser.lastFilters,
        QStringList({"ﾃｷｽﾄﾌｧｲﾙ(*.TXT)", "ﾋﾞｯﾄﾏｯﾌﾟ(*.BMP)", "全てのﾌｧｲﾙ(*.*)"}));

    // The second search hands out the type file under Common.
    QTest::mouseClick(locate->searchButton, Qt::LeftButton);
    EXPECT_EQ(locate->pathLabel->text(), common + "ComType.TBL");
    QTest::mouseClick(locate->finishButton, Qt::LeftButton);
    EXPECT_EQ(test.messenger.errors.size(), 2);
    // driver is rewritten as the chosen folder followed by CRLF.
    EXPECT_EQ(driverBytes(), common.toLocal8Bit() + "\r\n");
    EXPECT_EQ(state.paths.dataDir, common);
    EXPECT_EQ(state.paths.currentDataDir, common);
    EXPECT_FALSE(locate->isVisible());
    ASSERT_NE(router->mainScreen(), nullptr);
    EXPECT_TRUE(router->mainScreen()->isVisible());
    // A choice on the locate screen goes to the main screen without the confirmation screen.
    EXPECT_EQ(router->confirmationScreen(), nullptr);
}

// The disk is full when 終了 rewrites `driver`: the old file stays whole, the locate screen
// says why and stays, and the main screen does not open.
TEST_F(StartUp, LocateScreenStaysWhenDriverCannotBeWritten)
{
    fixture.writeInstallation();
    const QString typeFile = fixture.dataDir() + "ComType.TBL";
    // The type file is moved away so that start-up ends on the locate screen.
    QFile::rename(fixture.dataDir() + "COMTYPE.TBL", fixture.dataDir() + "elsewhere.TBL");
    fixture.writeDriver("/nowhere/\r\n");
    start();
    ASSERT_NE(router->locateScreen(), nullptr);
    // It is put back under the mixed-case name before the choice, so the choice itself is
    // acceptable.
    QFile::rename(fixture.dataDir() + "elsewhere.TBL", typeFile);
    // The listing is taken before the write and compared after it, to show the failed write leaves
    // no new entry.
    const QStringList entries
        = QDir(fixture.programDir()).entryList(QDir::AllEntries | QDir::Hidden);

    ChildLimits fullDisk;
    // The child may not grow files beyond 4 bytes, fewer than the new driver line needs, so the
    // write fails.
    fullDisk.fileSizeLimit = 4;
    // Runs in a child process so the limit never applies to the test process. The child reports
    // whether the screen stayed, followed by the messages, all joined by "|".
    const ChildResult child = RunInChild(
        [&] {
            LocateScreen* locate = router->locateScreen();
            test.fileChooser.choices = {typeFile};
            QTest::mouseClick(locate->searchButton, Qt::LeftButton);
            QTest::mouseClick(locate->finishButton, Qt::LeftButton);
            const bool stayed = locate->isVisible() && router->mainScreen() == nullptr;
            return std::string(stayed ? "stayed|" : "went on|")
                + test.messenger.errors.join("|").toStdString();
        },
        fullDisk);
    // finished is false when the child was ended by a signal, and the signal is printed.
    ASSERT_TRUE(child.finished) << "signal " << child.signal;
    EXPECT_EQ(QString::fromStdString(child.output),
        QString("stayed|driver ファイルに書き込めません。\r\n\r\nファイルが大きすぎます。"));
    // The old driver stays whole.
    EXPECT_EQ(driverBytes(), QByteArray("/nowhere/\r\n"));
    EXPECT_EQ(QDir(fixture.programDir()).entryList(QDir::AllEntries | QDir::Hidden), entries);
}

TEST_F(StartUp, LocateScreenCancelIsToldAndEnds)
{
    fixture.writeInstallation();
    QFile::remove(fixture.dataDir() + "COMTYPE.TBL");
    start();
    QTest::mouseClick(router->locateScreen()->cancelButton, Qt::LeftButton);
    // Cancelling at start-up gives one message naming the data folder, and exit status 1.
    EXPECT_EQ(test.messenger.errors, QStringList {LocateScreen::cancelText(fixture.dataDir())});
    EXPECT_FALSE(test.messenger.errors.value(0).contains("やり直して"));
    EXPECT_EQ(test.exitStatuses, std::vector<int> {1});
}

// A router with the main screen loaded and shown.
class Navigation : public StartUp
{
protected:
    // Each test starts with the main screen loaded and shown.
    void SetUp() override { startAtMainScreen(); }

    // The trend screen behind button 1, the tactics screen behind button 3.
    QWidget* screen(int button) const
    {
        if (button == kTrendButton)
            return router->trendScreen();
        return router->tacticsScreen();
    }

    QAbstractButton* returnButton(int button) const
    {
        // The trend screen gives its back button by reference and the tactics screen by pointer.
        // Both come back as one button type here.
        if (button == kTrendButton)
            return &router->trendScreen()->backButton();
        return router->tacticsScreen()->backButton;
    }
};

TEST_F(Navigation, OtherScreensHandBackToARedrawnMainScreen)
{
    const DateTexts saved = state.market.saved;
    const QString lastBarReadout = state.lastBarReadout;
    const float lastBar = state.market.bars.lastBar;

    for (int button : {kTrendButton, kTacticsButton}) {
        // Moves the cursor ten bars back, so the return has to put it back on the last bar.
        QTest::keyClick(main->chartBox, Qt::Key_Up);
        ASSERT_EQ(state.cursorBar, lastBar - 10);
        QTest::mouseClick(main->menuButtons[button], Qt::LeftButton);
        ASSERT_NE(screen(button), nullptr);
        EXPECT_FALSE(main->isVisible());
        EXPECT_TRUE(screen(button)->isVisible());
        if (button == kTrendButton) {
            EXPECT_EQ(state.readoutBox, &router->trendScreen()->readout());
        }

        // The drawing state of another screen's chart.
        state.surface.scaleWidth = 1234;
        state.surface.plotLeft = 600;
        state.surface.shownBars = 149;
        state.surface.chart = nullptr;
        QTest::mouseClick(returnButton(button), Qt::LeftButton);
        EXPECT_FALSE(screen(button)->isVisible());
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(state.cursorBar, lastBar);
        EXPECT_EQ(main->readoutBox->text(), lastBarReadout);
        EXPECT_EQ(state.surface.scaleWidth, state.surface.fullWidth);
        EXPECT_EQ(state.surface.plotLeft, 800);
        EXPECT_EQ(state.surface.shownBars, 150);
        EXPECT_EQ(state.readoutBox, main->readoutBox);
        EXPECT_EQ(state.surface.chart, &main->chartBox->canvas());
        EXPECT_EQ(state.market.saved.year, saved.year);
        // The working month must be the saved month again.
        EXPECT_EQ(state.market.working.month, saved.month);
    }
    EXPECT_TRUE(test.exitStatuses.empty());
}

// Weeks stepped back to on the tactics screen stay there: the main and trend screens draw the
// loaded bars as before.
TEST_F(Navigation, WeeksSteppedBackLeaveTheOtherScreensAsTheyWere)
{
    // Images and texts are taken before any weeks are stepped back.
    const QImage mainChart = main->chartBox->rasterCanvas().image();
    const QString lastBarReadout = state.lastBarReadout;
    const float lastBar = state.market.bars.lastBar;
    QTest::mouseClick(main->menuButtons[kTrendButton], Qt::LeftButton);
    const QImage trendChart = router->trendScreen()->chart(0).rasterCanvas().image();
    const QString trendReadout = router->trendScreen()->readout().text();
    QTest::mouseClick(returnButton(1), Qt::LeftButton);

    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    TacticsScreen* tactics = router->tacticsScreen();
    // Five PageUp presses step five weeks back on the tactics screen, while the shared lastBar
    // stays the same.
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(tactics, Qt::Key_PageUp);
    ASSERT_EQ(tactics->weeksBack(), 5);
    EXPECT_EQ(state.market.bars.lastBar, lastBar);
    QTest::mouseClick(returnButton(3), Qt::LeftButton);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(state.market.bars.lastBar, lastBar);
    EXPECT_EQ(main->readoutBox->text(), lastBarReadout);
    // The main chart must be pixel for pixel the same as before the tactics screen.
    EXPECT_EQ(DifferingPixels(main->chartBox->rasterCanvas().image(), mainChart), 0);

    QTest::mouseClick(main->menuButtons[kTrendButton], Qt::LeftButton);
    EXPECT_EQ(router->trendScreen()->readout().text(), trendReadout);
    EXPECT_EQ(
        DifferingPixels(router->trendScreen()->chart(0).rasterCanvas().image(), trendChart), 0);
    QTest::mouseClick(returnButton(1), Qt::LeftButton);

    // Coming back shows the week last shown.
    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    // The tactics screen keeps its weeks back across visits.
    EXPECT_EQ(tactics->weeksBack(), 5);
}

TEST_F(Navigation, CloseBoxOfAnotherScreenReturnsToTheMainScreen)
{
    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    TacticsScreen* tactics = router->tacticsScreen();
    // Closing another screen's window leads back to the main screen.
    tactics->close();
    EXPECT_FALSE(tactics->isVisible());
    EXPECT_TRUE(main->isVisible());
    // Shown again, not created again.
    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    EXPECT_EQ(router->tacticsScreen(), tactics);
    EXPECT_TRUE(test.exitStatuses.empty());
}

TEST_F(Navigation, EndButtonAndCloseBoxEndTheProgram)
{
    QTest::mouseClick(main->menuButtons[kTrendButton], Qt::LeftButton);
    QTest::mouseClick(returnButton(1), Qt::LeftButton);
    QTest::mouseClick(main->menuButtons[kEndButton], Qt::LeftButton);
    // Exits are recorded rather than performed, so the later close records a second 0.
    EXPECT_EQ(test.exitStatuses, std::vector<int> {0});
    main->close();
    EXPECT_EQ(test.exitStatuses, (std::vector<int> {0, 0}));
}

TEST_F(Navigation, PrintButtonPrintsTheMainPage)
{
    QTest::mouseClick(main->menuButtons[kPrintButton], Qt::LeftButton);
    EXPECT_EQ(test.printer.pages, 1);
    const std::vector<QString> printed = test.printer.page.texts();
    // The printed page includes the readout's text.
    EXPECT_NE(std::find(printed.begin(), printed.end(), main->readoutBox->text()), printed.end());
    EXPECT_TRUE(test.messenger.errors.isEmpty());

    test.printer.outcome = PrintOutcome::NoPrinter;
    // Without a printer there is one message, and the main screen stays shown.
    QTest::mouseClick(main->menuButtons[kPrintButton], Qt::LeftButton);
    EXPECT_EQ(test.messenger.errors, QStringList {NoPrinterMessage()});
    EXPECT_TRUE(main->isVisible());
}

TEST_F(Navigation, APrintWithTheOverlayLeavesTheReadoutOnTheIndex)
{
    QTest::mouseClick(main->menuButtons[kSmoothingButton], Qt::LeftButton);
    ASSERT_EQ(state.smoothShown, 1);
    const StrategyIndexSeries before = state.series;
    QTest::mouseClick(main->menuButtons[kPrintButton], Qt::LeftButton);
    ASSERT_EQ(test.printer.pages, 1);
    // Printing with the overlay on must leave series.index on the index values, not the smoothed
    // ones.
    EXPECT_EQ(state.series.index, before.index);
    EXPECT_EQ(state.series.index, state.mainIndex.index);
    // The smoothed series must differ from the index, or the checks above would prove nothing.
    ASSERT_NE(state.mainIndex.smoothed, state.mainIndex.index);

    // Left moves the cursor from the last bar to this bar.
    const std::size_t bar = std::size_t(state.market.bars.lastBar) - 1;
    QTest::keyClick(main->chartBox, Qt::Key_Left);
    EXPECT_TRUE(main->readoutBox->text().contains(QStringLiteral("指標 ")
        + IndexText(state.mainIndex.index[bar])
        + "  SM:" + IndexText(state.mainIndex.smoothed[bar])));
}

TEST_F(Navigation, ReturnsFromTheOtherScreensLeaveTheMainChartAsFirstDrawn)
{
    const auto chartImage = [this] { return main->chartBox->rasterCanvas().image(); };
    const auto roundTrips = [this] {
        for (int trip = 0; trip < 12; ++trip) {
            // Even trips go to the tactics screen and odd trips to the trend screen, six of each.
            const int button = trip % 2 == 0 ? kTacticsButton : kTrendButton;
            QTest::mouseClick(main->menuButtons[button], Qt::LeftButton);
            QTest::mouseClick(returnButton(button), Qt::LeftButton);
            ASSERT_TRUE(main->isVisible());
        }
    };
    // The main chart must come back from twelve round trips exactly as first drawn.
    const QImage first = chartImage();
    roundTrips();
    EXPECT_EQ(DifferingPixels(chartImage(), first), 0);

    // With the smoothed line drawn once, switched off again, and drawn again.
    QTest::mouseClick(main->menuButtons[kSmoothingButton], Qt::LeftButton);
    const QImage withLine = chartImage();
    QTest::mouseClick(main->menuButtons[kSmoothingButton], Qt::LeftButton);
    roundTrips();
    EXPECT_EQ(DifferingPixels(chartImage(), withLine), 0);
    QTest::mouseClick(main->menuButtons[kSmoothingButton], Qt::LeftButton);
    roundTrips();
    EXPECT_EQ(DifferingPixels(chartImage(), withLine), 0);
}

// Puts a directory first on the search path of programs for the life of the object.
class ScopedSearchPath
{
public:
    explicit ScopedSearchPath(const QString& dir)
        : previous_(qgetenv("PATH"))
    {
        // Replaces PATH entirely with dir. The destructor puts the saved value back.
        qputenv("PATH", dir.toLocal8Bit());
    }
    ~ScopedSearchPath() { qputenv("PATH", previous_); }

private:
    QByteArray previous_;
};

TEST_F(Navigation, HostProgramThatCannotBeStartedIsTold)
{
    QTemporaryDir empty;
    // An empty directory as the only PATH entry leaves OraMain nowhere to be found.
    ScopedSearchPath path(empty.path());
    QTest::mouseClick(main->menuButtons[kHostButton], Qt::LeftButton);
    ASSERT_EQ(test.messenger.errors.size(), 1);
    // The message names the program that could not be started. The main screen stays and no exit
    // is recorded.
    EXPECT_TRUE(test.messenger.errors.front().contains("OraMain"));
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(test.exitStatuses.empty());
}

TEST_F(Navigation, EachPressStartsTheHostProgramOnce)
{
    QTemporaryDir bin;
    const QString log = bin.filePath("started");
    {
        QFile script(bin.filePath("OraMain"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Each run of the script appends one line to the log.
        script.write("#!/bin/sh\necho started >> '" + log.toLocal8Bit() + "'\n");
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    // The temporary bin comes first, so its OraMain is found. The system directories follow.
    ScopedSearchPath path(bin.path() + ":/usr/bin:/bin");
    QTest::mouseClick(main->menuButtons[kHostButton], Qt::LeftButton);
    QTest::mouseClick(main->menuButtons[kHostButton], Qt::LeftButton);
    EXPECT_TRUE(test.messenger.errors.isEmpty());
    // The copies run on their own; wait for both to have written their line.
    const auto startedCount = [&log] {
        QFile started(log);
        return started.open(QIODevice::ReadOnly) ? started.readAll().count('\n') : 0;
    };
    // Polls every 10 ms for up to 5 seconds.
    const QDeadlineTimer deadline(5000);
    while (startedCount() < 2 && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_EQ(startedCount(), 2);
}

} // namespace
} // namespace soramina
