// What a screen reader finds on each screen and what it hears: every control named, with its
// role and state, the charts with the readouts their screens show, the gauge with its number and
// options that act when a screen reader toggles them. (The events that announce changes reach a
// screen reader only where the platform has accessibility: the AT-SPI walk of
// tests/desktop/atspi_walk.py checks them.) Also the desktop identity every window carries.
#include "app/app_state.h"
#include "app/desktop_identity.h"
#include "app/menu/main_screen.h"
#include "app/screen_router.h"
#include "app/startup/confirmation_screen.h"
#include "app/startup/locate_screen.h"
#include "app/startup/splash_screen.h"
#include "app/support/router_test.h"
#include "app/tactics/tactics_screen.h"
#include "app/trend/trend_screen.h"
#include "app/widgets/accessible_picture_box.h"
#include "app/widgets/accessible_window.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"
#include "engine/readout_text.h"
#include "platform/numtext.h"
#include "support/host_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <langinfo.h>
#include <optional>

namespace soramina {
namespace {

QAccessibleInterface* Accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// What a screen reader would do with a control's action.
void DoAction(QWidget* widget, const QString& action)
{
    QAccessibleActionInterface* actions = Accessible(widget)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(action)) << action.toStdString();
    actions->doAction(action);
}

class Accessibility : public RouterTest
{
protected:
    // As the viewer does before its first screen.
    void SetUp() override
    {
        InstallAccessiblePictureBoxes();
        InstallAccessibleWindows();
        startAtMainScreen();
    }

    static void expectControl(QWidget* widget, QAccessible::Role role, const QString& name)
    {
        QAccessibleInterface* control = Accessible(widget);
        ASSERT_NE(control, nullptr) << name.toStdString();
        EXPECT_EQ(control->role(), role) << name.toStdString();
        EXPECT_EQ(control->text(QAccessible::Name), name);
    }

    static QLabel* labelOf(QWidget& screen, const QString& artwork)
    {
        for (QLabel* label : screen.findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()
                && label->pixmap().toImage()
                    == QPixmap(QStringLiteral(":/artwork/") + artwork).toImage())
                return label;
        }
        return nullptr;
    }
};

TEST_F(Accessibility, MainScreenNamesEveryControl)
{
    expectControl(main->chartBox, QAccessible::Chart, QStringLiteral("戦略指数チャート"));
    expectControl(main->calendarBox, QAccessible::Graphic, QStringLiteral("日付目盛り"));
    expectControl(main->portraitLabel, QAccessible::Graphic, QStringLiteral("侍の肖像"));
    expectControl(main->bannerLabel, QAccessible::Graphic, QStringLiteral("戦略指示画面"));
    expectControl(main->readoutBox, QAccessible::EditableText, QStringLiteral("読み取り値"));
    const QString labels[] = {"ソラミナ呼び出し", "大勢曲線表示", "戦略指数スムージング表示",
        "戦略指示画面表示", "印刷", "終了"};
    for (int k = 0; k < kMainButtonCount; ++k) {
        if (k == 2)
            continue;
        expectControl(main->menuButtons[k], QAccessible::Button, labels[k]);
        EXPECT_TRUE(Accessible(main->menuButtons[k])
                        ->actionInterface()
                        ->actionNames()
                        .contains(QAccessibleActionInterface::pressAction()));
    }
    // The overlay switch reads as on or off.
    expectControl(main->menuButtons[kSmoothingButton], QAccessible::CheckBox, labels[2]);
    EXPECT_TRUE(Accessible(main->menuButtons[kSmoothingButton])->state().checkable);
    EXPECT_FALSE(Accessible(main->menuButtons[kSmoothingButton])->state().checked);
    // The chart reads as the readout box does.
    QAccessibleInterface* chart = Accessible(main->chartBox);
    EXPECT_FALSE(state.lastBarReadout.isEmpty());
    EXPECT_EQ(chart->text(QAccessible::Value), state.lastBarReadout);
    EXPECT_EQ(chart->text(QAccessible::Description), state.lastBarReadout);
    EXPECT_TRUE(chart->state().focusable);
}

// The chart's value follows the cursor, by key and by mouse. (The event that announces it
// reaches a screen reader only where the platform has accessibility: the AT-SPI walk of
// tests/desktop/atspi_walk.py checks that.)
TEST_F(Accessibility, TheChartsValueFollowsTheCursor)
{
    QAccessibleInterface* chart = Accessible(main->chartBox);
    QTest::keyClick(main->chartBox, Qt::Key_Left);
    const QString byKey = main->readoutBox->text();
    EXPECT_NE(byKey, state.lastBarReadout);
    EXPECT_EQ(chart->text(QAccessible::Value), byKey);
    EXPECT_EQ(chart->text(QAccessible::Description), byKey);
    QTest::mouseClick(main->chartBox, Qt::LeftButton, {}, QPoint(main->chartBox->width() / 3, 20));
    const QString byMouse = main->readoutBox->text();
    EXPECT_NE(byMouse, byKey);
    EXPECT_EQ(chart->text(QAccessible::Value), byMouse);
}

TEST_F(Accessibility, TheOverlaySwitchActsOnItsCheckedState)
{
    PictureButton* smoothing = main->menuButtons[kSmoothingButton];
    DoAction(smoothing, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(state.smoothShown, 1);
    EXPECT_TRUE(state.smoothedLineDrawn);
    EXPECT_TRUE(Accessible(smoothing)->state().checked);
    QTest::mouseClick(smoothing, Qt::LeftButton);
    EXPECT_EQ(state.smoothShown, 0);
    EXPECT_FALSE(Accessible(smoothing)->state().checked);
    main->pressMenuButton(kSmoothingButton);
    EXPECT_EQ(state.smoothShown, 1);
    EXPECT_TRUE(smoothing->isChecked());
}

TEST_F(Accessibility, TrendScreenChartsCarryTheirReadoutsAndTakeTheFocus)
{
    QTest::mouseClick(main->menuButtons[kTrendButton], Qt::LeftButton);
    TrendScreen* trend = router->trendScreen();
    ASSERT_NE(trend, nullptr);
    expectControl(&trend->chart(0), QAccessible::Chart, QStringLiteral("戦略指数チャート"));
    expectControl(&trend->chart(1), QAccessible::Chart, QStringLiteral("大勢曲線チャート"));
    expectControl(&trend->readout(), QAccessible::EditableText, QStringLiteral("読み取り値"));
    for (int i = 0; i < 2; ++i)
        expectControl(&trend->calendar(i), QAccessible::Graphic, QStringLiteral("日付目盛り"));
    EXPECT_EQ(
        Accessible(&trend->chart(0))->text(QAccessible::Description), trend->readout().text());
    // The trend chart reads the trend curve's value at the last bar, on the readout's date.
    const QString trendReadout = Accessible(&trend->chart(1))->text(QAccessible::Description);
    const QString date = trend->readout().text().section(QLatin1Char(' '), 0, 0);
    ASSERT_TRUE(date.endsWith(QStringLiteral("日"))) << date.toStdString();
    const int last = int(state.market.bars.lastBar);
    const QString value = IndexText(state.series.trend[std::size_t(last)]);
    EXPECT_EQ(trendReadout, date + QStringLiteral("   大勢曲線 ") + value);
    EXPECT_NE(value, QStringLiteral("0"));

    // Opened, the screen has its chart focused, so that a Return does not print.
    EXPECT_EQ(trend->focusWidget(), &trend->chart(0));
    // A screen reader's toggle of チャート１ shows the index chart alone.
    DoAction(&trend->option(0), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(trend->chartMode(), 1);
    EXPECT_TRUE(trend->option(0).isChecked());
    EXPECT_FALSE(trend->chart(1).isVisibleTo(trend));
    DoAction(&trend->option(1), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(trend->chartMode(), 2);
    EXPECT_FALSE(trend->chart(0).isVisibleTo(trend));
    // Back and in again: the chart shown has the focus.
    trend->backButton().click();
    QTest::mouseClick(main->menuButtons[kTrendButton], Qt::LeftButton);
    EXPECT_EQ(trend->focusWidget(), &trend->chart(1));
    EXPECT_EQ(test.printer.pages, 0);
    expectControl(labelOf(*trend, QStringLiteral("title_trend.png")), QAccessible::Graphic,
        QStringLiteral("大勢曲線・戦略指数の表示"));
    expectControl(labelOf(*trend, QStringLiteral("samurai_portrait.png")), QAccessible::Graphic,
        QStringLiteral("侍の肖像"));
    expectControl(&trend->backButton(), QAccessible::Button, QStringLiteral("戻る"));
    expectControl(&trend->printButton(), QAccessible::Button, QStringLiteral("印刷"));
}

// The keyboard alone reaches every chart of the trend screen with its reading, in each display,
// and Tab into the display options lands on the one checked.
TEST_F(Accessibility, TabReachesEveryTrendChartAndTheCheckedOption)
{
    QTest::mouseClick(main->menuButtons[kTrendButton], Qt::LeftButton);
    TrendScreen* trend = router->trendScreen();
    ASSERT_NE(trend, nullptr);
    trend->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(trend));
    struct Walk
    {
        int display;
        std::vector<QWidget*> order;
    };
    QWidget* charts[2] = {&trend->chart(0), &trend->chart(1)};
    QWidget* print = &trend->printButton();
    QWidget* back = &trend->backButton();
    const Walk walks[] = {
        {3, {charts[0], charts[1], print, back, &trend->option(2), charts[0]}},
        {1, {charts[0], print, back, &trend->option(0), charts[0]}},
        {2, {charts[1], print, back, &trend->option(1), charts[1]}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.display);
        QTest::mouseClick(&trend->option(walk.display - 1), Qt::LeftButton);
        walk.order.front()->setFocus(Qt::OtherFocusReason);
        for (std::size_t k = 1; k < walk.order.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), walk.order[k])
                << k << ": "
                << (QApplication::focusWidget() ? Accessible(QApplication::focusWidget())
                                                      ->text(QAccessible::Name)
                                                      .toStdString()
                                                : std::string("nothing"));
        }
        for (QWidget* chart : walk.order) {
            if (chart == charts[0] || chart == charts[1]) {
                EXPECT_FALSE(Accessible(chart)->text(QAccessible::Description).isEmpty());
            }
        }
    }
}

// The gauge reads as its number; it offers no Increase or Decrease (Qt's AT-SPI bridge offers
// both on every object with a value interface, and nothing here can be set).
TEST_F(Accessibility, TacticsScreenNamesItsControlsAndTheGaugeItsNumber)
{
    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    TacticsScreen* tactics = router->tacticsScreen();
    ASSERT_NE(tactics, nullptr);
    expectControl(tactics->chartBox, QAccessible::Chart, QStringLiteral("週足チャート"));
    expectControl(tactics->volumeBox, QAccessible::Chart, QStringLiteral("出来高チャート"));
    // The volume chart reads the shown week's date and volume, as the candle chart its prices.
    const BarSeries& bars = state.market.bars;
    const int last = int(bars.lastBar);
    const QString volume = QStringLiteral("の週  週出来高 ")
        + VolumeText(bars.volume[std::size_t(last)]) + QStringLiteral("万株");
    EXPECT_TRUE(Accessible(tactics->volumeBox)->text(QAccessible::Description).endsWith(volume));
    EXPECT_EQ(Accessible(tactics->volumeBox)
                  ->text(QAccessible::Description)
                  .section(QStringLiteral("の週"), 0, 0),
        Accessible(tactics->chartBox)
            ->text(QAccessible::Description)
            .section(QStringLiteral("の週"), 0, 0));
    tactics->showWeek(1);
    EXPECT_TRUE(Accessible(tactics->volumeBox)
                    ->text(QAccessible::Description)
                    .endsWith(QStringLiteral("の週  週出来高 ")
                        + VolumeText(bars.volume[std::size_t(last - 1)]) + QStringLiteral("万株")));
    tactics->showWeek(0);
    expectControl(tactics->calendarBox, QAccessible::Graphic, QStringLiteral("日付目盛り"));
    expectControl(tactics->bannerLabel, QAccessible::Graphic, QStringLiteral("戦略・戦術指示画面"));
    expectControl(tactics->backButton, QAccessible::Button, QStringLiteral("戻る"));
    expectControl(tactics->adviceBox, QAccessible::EditableText, QStringLiteral("アドバイス"));

    QAccessibleInterface* gauge = Accessible(tactics->gaugeBox);
    expectControl(tactics->gaugeBox, QAccessible::ProgressBar, QStringLiteral("週間戦略指数"));
    EXPECT_EQ(gauge->valueInterface(), nullptr);
    if (QAccessibleActionInterface* actions = gauge->actionInterface()) {
        EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
    }
    // The whole number the gauge prints, which the advice's header shows too.
    const QString shown = gauge->text(QAccessible::Value);
    EXPECT_EQ(gauge->text(QAccessible::Description), shown);
    EXPECT_TRUE(tactics->adviceText()
                    .section(QStringLiteral("\r\n"), 0, 0)
                    .endsWith(QStringLiteral("戦略指数： ") + shown));
}

// The advice's header date and the gauge's number, then the chart's description: the week of
// its last candle with that candle's prices.
struct WeekHeard
{
    QString date;
    QString gauge;
    QString chart;
};

WeekHeard Heard(TacticsScreen& tactics)
{
    const QString header = tactics.adviceText().section(QStringLiteral("\r\n"), 0, 0);
    const QRegularExpressionMatch date
        = QRegularExpression(QStringLiteral("(\\d+年\\d+月\\d+日)")).match(header);
    return {date.captured(1), Accessible(tactics.gaugeBox)->text(QAccessible::Value),
        Accessible(tactics.chartBox)->text(QAccessible::Description)};
}

// A screen reader's toggle action chooses the week as a click does: the chart, the gauge and the
// advice all follow.
TEST_F(Accessibility, TacticsOptionsActWhenAScreenReaderTogglesThem)
{
    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    TacticsScreen* tactics = router->tacticsScreen();
    ASSERT_NE(tactics, nullptr);
    const WeekHeard thisWeek = Heard(*tactics);
    ASSERT_FALSE(thisWeek.date.isEmpty());
    const int last = int(state.market.savedLastBar);
    const BarSeries& bars = state.market.bars;
    EXPECT_EQ(thisWeek.chart,
        thisWeek.date + QStringLiteral("の週  始値") + DecimalText(bars.open[std::size_t(last)])
            + QStringLiteral("円  高値") + DecimalText(bars.high[std::size_t(last)])
            + QStringLiteral("円  安値") + DecimalText(bars.low[std::size_t(last)])
            + QStringLiteral("円  終値") + DecimalText(bars.close[std::size_t(last)])
            + QStringLiteral("円"));

    DoAction(tactics->weekChoice[1], QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(tactics->weekChoice[1]->isChecked());
    EXPECT_TRUE(tactics->showLastWeek());
    const WeekHeard lastWeek = Heard(*tactics);
    EXPECT_NE(lastWeek.date, thisWeek.date);
    EXPECT_TRUE(lastWeek.chart.startsWith(lastWeek.date + QStringLiteral("の週")))
        << lastWeek.chart.toStdString();
    EXPECT_TRUE(lastWeek.chart.endsWith(QStringLiteral("終値")
        + DecimalText(bars.close[std::size_t(last - 1)]) + QStringLiteral("円")));

    DoAction(tactics->weekChoice[0], QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(tactics->showLastWeek());
    const WeekHeard again = Heard(*tactics);
    EXPECT_EQ(again.date, thisWeek.date);
    EXPECT_EQ(again.gauge, thisWeek.gauge);
    EXPECT_EQ(again.chart, thisWeek.chart);
}

class StartupAccessibility : public RouterTest
{
};

TEST_F(StartupAccessibility, TheConfirmationScreensPortraitIsNamed)
{
    fixture.writeInstallation();
    start();
    router->splashScreen()->timerFired();
    ConfirmationScreen* confirmation = router->confirmationScreen();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(Accessible(confirmation->portraitLabel)->text(QAccessible::Name),
        QStringLiteral("侍の肖像"));
}

// Top-level windows are frames to AT-SPI (a plain widget's role would make them fillers);
// the locate screen stays a dialog.
TEST_F(StartupAccessibility, EveryScreenIsAWindowAndTheLocateScreenADialog)
{
    InstallAccessibleWindows();
    fixture.writeInstallation();
    start();
    std::vector<QWidget*> windows {router->splashScreen()};
    router->splashScreen()->timerFired();
    ConfirmationScreen* confirmation = router->confirmationScreen();
    ASSERT_NE(confirmation, nullptr);
    windows.push_back(confirmation);
    QTest::mouseClick(confirmation->confirmButton, Qt::LeftButton);
    MainScreen* main = router->mainScreen();
    ASSERT_NE(main, nullptr);
    windows.push_back(main);
    main->pressMenuButton(kTacticsButton);
    windows.push_back(router->tacticsScreen());
    router->tacticsScreen()->returnRequested();
    main->pressMenuButton(kTrendButton);
    windows.push_back(router->trendScreen());
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Accessible(window)->role(), QAccessible::Window)
            << window->metaObject()->className();
        EXPECT_EQ(Accessible(window)->text(QAccessible::Name), window->windowTitle());
    }
    // A control inside a screen keeps its own role.
    EXPECT_EQ(Accessible(main->readoutBox)->role(), QAccessible::EditableText);

    HostFixture other;
    other.writeInstallation();
    QFile::remove(other.dataDir() + "COMTYPE.TBL");
    StartedRouter locating(other.programDir());
    ASSERT_NE(locating.router.locateScreen(), nullptr);
    EXPECT_EQ(Accessible(locating.router.locateScreen())->role(), QAccessible::Dialog);
}

TEST_F(StartupAccessibility, TheLocateScreensPathIsNamedAndReadsThePath)
{
    fixture.writeInstallation();
    QFile::remove(fixture.dataDir() + "COMTYPE.TBL");
    start();
    LocateScreen* locate = router->locateScreen();
    ASSERT_NE(locate, nullptr);
    EXPECT_EQ(
        Accessible(locate->pathLabel)->text(QAccessible::Name), QStringLiteral("選んだファイル"));
    test.fileChooser.choices = {QStringLiteral("/nowhere/x.txt")};
    locate->searchButton->click();
    EXPECT_EQ(
        Accessible(locate->pathLabel)->text(QAccessible::Name), QStringLiteral("選んだファイル"));
    EXPECT_EQ(Accessible(locate->pathLabel)->text(QAccessible::Description),
        QStringLiteral("/nowhere/x.txt"));
    // Shown again after a rejected folder: the emptied box describes no path, and the longer
    // message is whole.
    locate->askAgain(QStringLiteral("/nowhere/"));
    EXPECT_TRUE(locate->pathLabel->text().isEmpty());
    EXPECT_TRUE(Accessible(locate->pathLabel)->text(QAccessible::Description).isEmpty());
    QLabel& message = *locate->messageLabel;
    EXPECT_TRUE(
        message.text().endsWith(QStringLiteral("検索するには、右の検索ボタンを押してください。")));
    EXPECT_LE(
        message.heightForWidth(message.contentsRect().width()), message.contentsRect().height());
}

// Under LANG=C, Xlib would write the Japanese window titles into WM_NAME as Latin-1.
TEST(CharacterType, AnAsciiLocaleBecomesUtf8)
{
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    UseUtf8CharacterType();
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    std::setlocale(LC_CTYPE, before.c_str());
}

// Stepping through the weeks: the gauge's value, the advice text and the week options read what
// the screen shows for each week.
TEST_F(Accessibility, TacticsWeekStepsAreReadOut)
{
    QTest::mouseClick(main->menuButtons[kTacticsButton], Qt::LeftButton);
    TacticsScreen* tactics = router->tacticsScreen();
    ASSERT_NE(tactics, nullptr);
    QAccessibleInterface* gauge = Accessible(tactics->gaugeBox);
    QAccessibleTextInterface* advice = Accessible(tactics->adviceBox)->textInterface();
    ASSERT_NE(advice, nullptr);
    QStringList headers;
    for (int step = 0; step <= 3; ++step) {
        SCOPED_TRACE(step);
        if (step > 0)
            QTest::keyClick(tactics, Qt::Key_PageUp);
        const QString text = advice->text(0, advice->characterCount());
        // " 最終日付  2023年11月24日　  戦略指数： 64": the week's date and the gauge's number.
        static const QRegularExpression lineEnd(QStringLiteral("[\\r\\n\\x{2029}]"));
        const QString header = text.split(lineEnd).value(0).trimmed();
        EXPECT_TRUE(header.startsWith(QStringLiteral("最終日付"))) << header.toStdString();
        EXPECT_EQ(
            header.section(QStringLiteral("："), 1).trimmed(), gauge->text(QAccessible::Value));
        headers << header;
        EXPECT_EQ(Accessible(tactics->weekChoice[0])->state().checked, step == 0);
        EXPECT_EQ(Accessible(tactics->weekChoice[1])->state().checked, step == 1);
    }
    headers.removeDuplicates();
    EXPECT_EQ(headers.size(), 4);
}

TEST(DesktopIdentity, EveryWindowCarriesTheMenuEntrysNameAndIcon)
{
    SetDesktopIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("jp.soramina.Viewer"));
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    QWidget window;
    EXPECT_EQ(window.windowIcon().cacheKey(), icon.cacheKey());
}

} // namespace
} // namespace soramina
