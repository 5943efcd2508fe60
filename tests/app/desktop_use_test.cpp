// What a desktop user expects of every screen: readout boxes that show the date, the keys of a
// desktop program, and working screens that stand alike on the screen.
#include "app/app_state.h"
#include "app/menu/main_layout.h"
#include "app/menu/main_screen.h"
#include "app/screen_router.h"
#include "app/startup/confirmation_screen.h"
#include "app/startup/locate_screen.h"
#include "app/startup/splash_screen.h"
#include "app/support/router_test.h"
#include "app/tactics/tactics_screen.h"
#include "app/trend/trend_screen.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"
#include "support/host_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

namespace soramina {
namespace {

const QSizeF kVga(9600, 7200); // 640 x 480 pixels

// A router in the program directory of a demo-like host installation.
class DesktopUse : public RouterTest
{
protected:
    // Makes the window the active one, as a user's click on it would, so that keys go where the
    // desktop sends them: to the focused control, and from there up to its window.
    static void activate(QWidget& window)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void press(Qt::Key key)
    {
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window, key);
    }
};

// ---- Readout boxes -----------------------------------------------------------------------------

TEST_F(DesktopUse, MainReadoutShowsTheDateAfterEveryUpdate)
{
    startAtMainScreen(kVga);
    QLineEdit& box = *main->readoutBox;
    // A box too narrow for the line even in its smallest font has to choose what it shows.
    box.resize(box.width() / 4, box.height());
    ASSERT_GT(box.fontMetrics().horizontalAdvance(box.text()), box.width());
    EXPECT_EQ(box.cursorPosition(), 0) << "after the load";

    QTest::keyClick(main->chartBox, Qt::Key_Left);
    EXPECT_EQ(box.cursorPosition(), 0) << "after a key";
    QTest::mouseClick(main->chartBox, Qt::LeftButton, {}, QPoint(main->chartBox->width() / 2, 20));
    EXPECT_EQ(box.cursorPosition(), 0) << "after a click";

    // Moved to the end by the user, the box shows its start again at the next readout, even
    // when that readout is the same text (the cursor on the last bar, pushed further right).
    QTest::keyClick(main->chartBox, Qt::Key_Down);
    box.setCursorPosition(int(box.text().size()));
    QTest::keyClick(main->chartBox, Qt::Key_Right);
    EXPECT_EQ(box.cursorPosition(), 0) << "after the same readout again";

    QTest::mouseClick(main->menuButtons[kSmoothingButton], Qt::LeftButton);
    EXPECT_EQ(box.cursorPosition(), 0) << "after the overlay";
    main->redrawChart();
    EXPECT_EQ(box.cursorPosition(), 0) << "after a redraw";
}

TEST_F(DesktopUse, TrendReadoutShowsTheDateAfterEveryDisplay)
{
    startAtMainScreen(kVga);
    QTest::mouseClick(main->menuButtons[kTrendButton], Qt::LeftButton);
    TrendScreen* trend = router->trendScreen();
    ASSERT_NE(trend, nullptr);
    QLineEdit& box = trend->readout();
    box.resize(box.width() / 4, box.height());
    ASSERT_GT(box.fontMetrics().horizontalAdvance(box.text()), box.width());
    EXPECT_EQ(box.cursorPosition(), 0) << "after the load";
    for (int option = 0; option < 3; ++option) {
        box.setCursorPosition(int(box.text().size()));
        QTest::mouseClick(&trend->option(option), Qt::LeftButton);
        EXPECT_EQ(box.cursorPosition(), 0) << "display " << option + 1;
    }
}

// ---- Keys
// ----------------------------------------------------------------------------------------

TEST_F(DesktopUse, ReturnPressesTheConfirmationButton)
{
    fixture.writeInstallation();
    start();
    router->splashScreen()->timerFired();
    ConfirmationScreen* confirmation = router->confirmationScreen();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->confirmButton->hasDefaultFrame());
    activate(*confirmation);
    EXPECT_EQ(QApplication::focusWidget(), confirmation->confirmButton);
    press(Qt::Key_Return);
    ASSERT_NE(router->mainScreen(), nullptr);
    EXPECT_TRUE(router->mainScreen()->isVisible());
    EXPECT_FALSE(confirmation->isVisible());
}

TEST_F(DesktopUse, EnterPressesTheConfirmationButtonFromTheWindowToo)
{
    fixture.writeInstallation();
    start();
    router->splashScreen()->timerFired();
    ConfirmationScreen* confirmation = router->confirmationScreen();
    QTest::keyClick(confirmation, Qt::Key_Enter);
    ASSERT_NE(router->mainScreen(), nullptr);
    EXPECT_TRUE(router->mainScreen()->isVisible());
}

TEST_F(DesktopUse, ReturnOnTheLocateScreenPressesCancelAndTabMovesTheDefault)
{
    fixture.writeInstallation();
    QFile::remove(fixture.dataDir() + "COMTYPE.TBL");
    start();
    LocateScreen* locate = router->locateScreen();
    ASSERT_NE(locate, nullptr);
    activate(*locate);
    QPushButton* cancel = locate->cancelButton;
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    EXPECT_TRUE(cancel->isDefault());

    // Tab walks the buttons; the focused one shows the default frame and takes Return.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), locate->searchButton);
    EXPECT_TRUE(locate->searchButton->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    test.fileChooser.choices = {QStringLiteral("/nowhere/x.txt")};
    press(Qt::Key_Return);
    EXPECT_EQ(locate->pathLabel->text(), QStringLiteral("/nowhere/x.txt"));
    EXPECT_TRUE(test.exitStatuses.empty());

    // Back on キャンセル, Return cancels.
    press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    EXPECT_TRUE(cancel->isDefault());
    press(Qt::Key_Return);
    EXPECT_EQ(test.messenger.errors, QStringList {LocateScreen::cancelText(fixture.dataDir())});
    EXPECT_EQ(test.exitStatuses, std::vector<int> {1});
}

TEST_F(DesktopUse, EscapeLeavesTheLocateScreenStanding)
{
    fixture.writeInstallation();
    QFile::remove(fixture.dataDir() + "COMTYPE.TBL");
    start();
    LocateScreen* locate = router->locateScreen();
    activate(*locate);
    press(Qt::Key_Escape);
    EXPECT_TRUE(locate->isVisible());
    EXPECT_TRUE(test.exitStatuses.empty());
    EXPECT_TRUE(test.messenger.errors.isEmpty());
}

TEST_F(DesktopUse, EscapeOnTheTrendAndTacticsScreensReturnsToTheMainScreen)
{
    startAtMainScreen();
    for (int button : {kTrendButton, kTacticsButton}) {
        QTest::mouseClick(main->menuButtons[button], Qt::LeftButton);
        QWidget* screen = button == kTrendButton ? static_cast<QWidget*>(router->trendScreen())
                                                 : static_cast<QWidget*>(router->tacticsScreen());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isVisible());
        activate(*screen);
        press(Qt::Key_Escape);
        EXPECT_FALSE(screen->isVisible()) << button;
        EXPECT_TRUE(main->isVisible()) << button;
        EXPECT_EQ(state.readoutBox, main->readoutBox) << button;
    }

    // From a chart box or the advice text that took the focus with a click, too.
    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    TacticsScreen* tactics = router->tacticsScreen();
    activate(*tactics);
    for (QWidget* inside :
        std::initializer_list<QWidget*> {tactics->chartBox, tactics->adviceBox}) {
        if (!tactics->isVisible())
            QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
        activate(*tactics);
        inside->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), inside);
        press(Qt::Key_Escape);
        EXPECT_FALSE(tactics->isVisible());
        EXPECT_TRUE(main->isVisible());
    }
    EXPECT_TRUE(test.exitStatuses.empty());
}

TEST_F(DesktopUse, EscapeOnTheMainScreenDoesNothing)
{
    startAtMainScreen();
    activate(*main);
    QTest::keyClick(main->chartBox, Qt::Key_Up);
    const float cursorBar = state.cursorBar;
    const QString readout = main->readoutBox->text();
    for (QWidget* focus :
        std::initializer_list<QWidget*> {main->chartBox, main->menuButtons[kSmoothingButton]}) {
        focus->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Escape);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(state.cursorBar, cursorBar);
        EXPECT_EQ(main->readoutBox->text(), readout);
        EXPECT_EQ(state.smoothShown, 0);
    }
    EXPECT_TRUE(test.exitStatuses.empty());
    EXPECT_EQ(router->trendScreen(), nullptr);
    EXPECT_EQ(router->tacticsScreen(), nullptr);
}

TEST_F(DesktopUse, TabWalksTheMainButtonsWithAFocusFrameAndSpaceOrReturnPressOne)
{
    startAtMainScreen();
    activate(*main);
    ASSERT_EQ(QApplication::focusWidget(), main->chartBox);
    const QImage unfocused = main->menuButtons[kHostButton]->grab().toImage();

    for (int k = 0; k < kMainButtonCount; ++k) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), main->menuButtons[k]) << k;
    }
    // Past the last button the chart has the keyboard again, and its arrow keys.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), main->chartBox);
    const float lastBar = state.market.bars.lastBar;
    press(Qt::Key_Left);
    EXPECT_EQ(state.cursorBar, lastBar - 1);

    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), main->menuButtons[kHostButton]);
    const QImage focused = main->menuButtons[kHostButton]->grab().toImage();
    EXPECT_NE(focused, unfocused) << "no focus frame";

    // The overlay button, pressed from the keyboard: Space turns it on, Return off again, Enter
    // on.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), main->menuButtons[kSmoothingButton]);
    press(Qt::Key_Space);
    EXPECT_EQ(state.smoothShown, 1);
    press(Qt::Key_Return);
    EXPECT_EQ(state.smoothShown, 0);
    press(Qt::Key_Enter);
    EXPECT_EQ(state.smoothShown, 1);

    // Return on the trend button opens the trend screen.
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), main->menuButtons[kTrendButton]);
    press(Qt::Key_Return);
    ASSERT_NE(router->trendScreen(), nullptr);
    EXPECT_TRUE(router->trendScreen()->isVisible());
}

TEST_F(DesktopUse, TabWalksTheButtonsOfTheTrendAndTacticsScreens)
{
    startAtMainScreen();
    QTest::mouseClick(main->menuButtons[kTrendButton], Qt::LeftButton);
    TrendScreen* trend = router->trendScreen();
    activate(*trend);
    trend->printButton().setFocus(Qt::TabFocusReason);
    // The readout box is passed by; the display options are one stop, the option checked, as a
    // group of option buttons is on the desktop (the arrow keys choose within it); then the
    // charts, each with its reading.
    const QList<QWidget*> trendChain {&trend->backButton(), &trend->option(2), &trend->chart(0),
        &trend->chart(1), &trend->printButton()};
    for (QWidget* next : trendChain) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << QApplication::focusWidget()->metaObject()->className() << " "
            << QApplication::focusWidget()->property("text").toString().toStdString();
    }
    // Return on the back button returns.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &trend->backButton());
    press(Qt::Key_Return);
    EXPECT_FALSE(trend->isVisible());
    EXPECT_TRUE(main->isVisible());

    // On the tactics screen Tab walks the week options (one stop), the advice, where a screen
    // reader reads the advice text, the gauge, the charts and the return button.
    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    TacticsScreen* tactics = router->tacticsScreen();
    activate(*tactics);
    tactics->weekChoice[0]->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> tacticsChain {tactics->adviceBox, tactics->gaugeBox, tactics->chartBox,
        tactics->volumeBox, tactics->backButton, tactics->weekChoice[0]};
    for (QWidget* next : tacticsChain) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << QApplication::focusWidget()->metaObject()->className() << " "
            << QApplication::focusWidget()->accessibleName().toStdString();
        if (next == tactics->adviceBox) {
            QAccessibleInterface* advice = QAccessible::queryAccessibleInterface(next);
            ASSERT_NE(advice->textInterface(), nullptr);
            const QString heard
                = advice->textInterface()->text(0, advice->textInterface()->characterCount());
            EXPECT_TRUE(heard.contains(QStringLiteral("最終日付"))) << heard.toStdString();
            EXPECT_EQ(advice->text(QAccessible::Name), QStringLiteral("アドバイス"));
        }
    }
    // Into the week options, Tab lands on the week shown, on the first when neither is.
    for (const auto& [weeksBack, landing] : {std::pair {1, tactics->weekChoice[1]},
             std::pair {2, tactics->weekChoice[0]}, std::pair {0, tactics->weekChoice[0]}}) {
        tactics->showWeek(weeksBack);
        tactics->backButton->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), landing) << weeksBack << " weeks back";
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), tactics->adviceBox) << weeksBack << " weeks back";
    }
    tactics->backButton->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), tactics->backButton);
    press(Qt::Key_Space);
    EXPECT_FALSE(tactics->isVisible());
    EXPECT_TRUE(main->isVisible());
}

// ---- Placement
// -----------------------------------------------------------------------------------

// Every working screen puts its frame where its layout puts the form, and its inside has the
// form's size, so that the three stand alike under a window manager.
TEST_F(DesktopUse, WorkingScreensPlaceTheirFrameAtTheFormsPlace)
{
    startAtMainScreen();
    auto expectPlaced = [](QWidget& screen, const TwipsRect& form, const char* name) {
        const QRect place = PixelRect(form);
        EXPECT_EQ(screen.frameGeometry().topLeft(), place.topLeft()) << name;
        EXPECT_EQ(screen.size(), place.size()) << name;
    };
    // The desktop gives windows a frame here, so the frame and the inside differ.
    ASSERT_NE(main->frameGeometry().topLeft(), main->geometry().topLeft());
    expectPlaced(*main, LayOutMainScreen(kFullHd, 0.05f).form, "main");

    QTest::mouseClick(main->menuButtons[kTrendButton], Qt::LeftButton);
    expectPlaced(*router->trendScreen(), router->trendScreen()->layout().form, "trend");
    QTest::mouseClick(&router->trendScreen()->backButton(), Qt::LeftButton);
    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    expectPlaced(*router->tacticsScreen(), router->tacticsScreen()->layout().form, "tactics");
}

// The three working screens keep the size of their layout: no resizing, no maximise box.
TEST_F(DesktopUse, WorkingScreensHaveAFixedSize)
{
    startAtMainScreen();
    QTest::mouseClick(main->menuButtons[kTrendButton], Qt::LeftButton);
    QWidget* trend = router->trendScreen();
    QTest::mouseClick(&router->trendScreen()->backButton(), Qt::LeftButton);
    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    QWidget* tactics = router->tacticsScreen();
    for (QWidget* screen : {static_cast<QWidget*>(main), trend, tactics}) {
        const char* name = screen->metaObject()->className();
        const QSize size = screen->size();
        EXPECT_EQ(screen->minimumSize(), size) << name;
        EXPECT_EQ(screen->maximumSize(), size) << name;
        screen->resize(size / 2);
        EXPECT_EQ(screen->size(), size) << name;
        EXPECT_FALSE(screen->windowFlags() & Qt::WindowMaximizeButtonHint) << name;
        EXPECT_TRUE(screen->windowFlags() & Qt::WindowCloseButtonHint) << name;
    }
}

// On the main screen the arrow keys move the bar cursor wherever the focus is; Tab still walks
// the buttons and the focus stays where it was.
TEST_F(DesktopUse, ArrowKeysMoveTheCursorWhileAButtonHasTheFocus)
{
    startAtMainScreen();
    activate(*main);
    const float lastBar = state.market.bars.lastBar;
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), main->menuButtons[kTrendButton]);
    press(Qt::Key_Left);
    EXPECT_EQ(state.cursorBar, lastBar - 1);
    press(Qt::Key_Up);
    EXPECT_LT(state.cursorBar, lastBar - 1);
    const float moved = state.cursorBar;
    press(Qt::Key_Right);
    EXPECT_GT(state.cursorBar, moved);
    EXPECT_EQ(QApplication::focusWidget(), main->menuButtons[kTrendButton]);
    EXPECT_EQ(main->readoutBox->text(), main->chartBox->readout());

    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), main->menuButtons[kSmoothingButton]);
    press(Qt::Key_Space);
    EXPECT_EQ(state.smoothShown, 1);
}

// ---- Double-clicks
// -------------------------------------------------------------------------------

// The second click of a double-click on whatever lies under the pointer on the screen that the
// first click brought up: press, double-click and release, soon after the first click. QTest
// puts 500 ms of event time after every release, so the desktop's interval is made longer for
// this click; every other click of the tests comes after the interval.
class DoubleClick : public DesktopUse
{
protected:
    void TearDown() override
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(kInterval);
    }

    void secondClick(QWidget* widget, QPoint at = {})
    {
        ASSERT_EQ(QGuiApplication::styleHints()->mouseDoubleClickInterval(), kInterval);
        if (at.isNull())
            at = widget->rect().center();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(800);
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(kInterval);
    }

    static constexpr int kInterval = 400;
};

TEST_F(DoubleClick, OnTheTacticsBackButtonOnlyReturns)
{
    startAtMainScreen();
    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    TacticsScreen* tactics = router->tacticsScreen();
    ASSERT_TRUE(tactics->isVisible());
    QTest::mouseClick(tactics->backButton, Qt::LeftButton);
    ASSERT_TRUE(main->isVisible());
    secondClick(main->menuButtons[kHostButton]); // ソラミナ呼び出し lies under 戻る
    EXPECT_TRUE(test.messenger.errors.isEmpty()) << "the host program was started";

    // A click of its own afterwards acts.
    QTest::mouseClick(main->menuButtons[kHostButton], Qt::LeftButton);
    EXPECT_EQ(test.messenger.errors.size(), 1);
}

TEST_F(DoubleClick, OnTheTrendBackButtonOnlyReturns)
{
    startAtMainScreen();
    QTest::mouseClick(main->menuButtons[kTrendButton], Qt::LeftButton);
    TrendScreen* trend = router->trendScreen();
    QTest::mouseClick(&trend->backButton(), Qt::LeftButton);
    ASSERT_TRUE(main->isVisible());
    secondClick(main->menuButtons[kTrendButton]);
    EXPECT_FALSE(trend->isVisible());
    EXPECT_TRUE(main->isVisible());
}

TEST_F(DoubleClick, OnTheConfirmationButtonLeavesTheCursor)
{
    fixture.writeInstallation();
    start();
    router->splashScreen()->timerFired();
    ConfirmationScreen* confirmation = router->confirmationScreen();
    QTest::mouseClick(confirmation->confirmButton, Qt::LeftButton);
    MainScreen* shown = router->mainScreen();
    ASSERT_NE(shown, nullptr);
    const float cursorBar = state.cursorBar;
    const QString readout = shown->readoutBox->text();
    secondClick(shown->chartBox, QPoint(shown->chartBox->width() / 3, 20));
    EXPECT_EQ(state.cursorBar, cursorBar);
    EXPECT_EQ(shown->readoutBox->text(), readout);
}

// A double-click within one screen is two clicks there: the overlay goes on and off again.
TEST_F(DoubleClick, WithinAScreenActsTwice)
{
    startAtMainScreen();
    QTest::mouseClick(main->menuButtons[kSmoothingButton], Qt::LeftButton);
    EXPECT_EQ(state.smoothShown, 1);
    secondClick(main->menuButtons[kSmoothingButton]);
    EXPECT_EQ(state.smoothShown, 0);
}

} // namespace
} // namespace soramina
