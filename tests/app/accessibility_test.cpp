// What a screen reader finds on each screen: every control named, with its role, the charts
// with the readouts their screens show, and the gauge with its number. Also the desktop
// identity every window carries.
#include "app/app_state.h"
#include "app/desktop_identity.h"
#include "app/menu/main_screen.h"
#include "app/screen_router.h"
#include "app/support/router_test.h"
#include "app/tactics/tactics_screen.h"
#include "app/trend/trend_screen.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"
#include "support/host_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace soramina {
namespace {

QAccessibleInterface* Accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

class Accessibility : public RouterTest
{
protected:
    void SetUp() override { startAtMainScreen(); }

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
    expectControl(main->PicChart, QAccessible::Chart, QStringLiteral("戦略指数チャート"));
    expectControl(main->PicCalender, QAccessible::Graphic, QStringLiteral("日付目盛り"));
    expectControl(main->Picture1, QAccessible::Graphic, QStringLiteral("侍の肖像"));
    expectControl(main->Picture2, QAccessible::Graphic, QStringLiteral("戦略指示画面"));
    const QString labels[] = {"ソラミナ呼び出し", "大勢曲線表示", "戦略指数スムージング表示",
        "戦略指示画面表示", "印刷", "終了"};
    for (int k = 0; k < kMainButtonCount; ++k) {
        expectControl(main->mnuButton[k], QAccessible::Button, labels[k]);
        EXPECT_TRUE(Accessible(main->mnuButton[k])
                        ->actionInterface()
                        ->actionNames()
                        .contains(QAccessibleActionInterface::pressAction()));
    }
    // The chart reads as the readout box does.
    QAccessibleInterface* chart = Accessible(main->PicChart);
    EXPECT_FALSE(state.lastBarReadout.isEmpty());
    EXPECT_EQ(chart->text(QAccessible::Value), state.lastBarReadout);
    EXPECT_EQ(chart->text(QAccessible::Description), state.lastBarReadout);
    EXPECT_TRUE(chart->state().focusable);
}

// The chart's value follows the cursor, by key and by mouse. (The event that announces it
// reaches a screen reader only where the platform has accessibility: the AT-SPI walk of
// tests/app/atspi_walk.py checks that.)
TEST_F(Accessibility, TheChartsValueFollowsTheCursor)
{
    QAccessibleInterface* chart = Accessible(main->PicChart);
    QTest::keyClick(main->PicChart, Qt::Key_Left);
    const QString byKey = main->txtBarDisp->text();
    EXPECT_NE(byKey, state.lastBarReadout);
    EXPECT_EQ(chart->text(QAccessible::Value), byKey);
    EXPECT_EQ(chart->text(QAccessible::Description), byKey);
    QTest::mouseClick(main->PicChart, Qt::LeftButton, {}, QPoint(main->PicChart->width() / 3, 20));
    const QString byMouse = main->txtBarDisp->text();
    EXPECT_NE(byMouse, byKey);
    EXPECT_EQ(chart->text(QAccessible::Value), byMouse);
}

TEST_F(Accessibility, TrendScreenChartsCarryTheLastBarsReadout)
{
    QTest::mouseClick(main->mnuButton[1], Qt::LeftButton);
    frmOraTaisei* trend = router->trendScreen();
    ASSERT_NE(trend, nullptr);
    expectControl(&trend->chart(0), QAccessible::Chart, QStringLiteral("戦略指数チャート"));
    expectControl(&trend->chart(1), QAccessible::Chart, QStringLiteral("大勢曲線チャート"));
    for (int i = 0; i < 2; ++i) {
        expectControl(&trend->calendar(i), QAccessible::Graphic, QStringLiteral("日付目盛り"));
        EXPECT_EQ(
            Accessible(&trend->chart(i))->text(QAccessible::Description), trend->readout().text());
    }
    expectControl(labelOf(*trend, QStringLiteral("title_trend.png")), QAccessible::Graphic,
        QStringLiteral("大勢曲線・戦略指数の表示"));
    expectControl(labelOf(*trend, QStringLiteral("samurai_portrait.png")), QAccessible::Graphic,
        QStringLiteral("侍の肖像"));
    expectControl(&trend->backButton(), QAccessible::Button, QStringLiteral("戻る"));
    expectControl(&trend->printButton(), QAccessible::Button, QStringLiteral("印刷"));
}

TEST_F(Accessibility, TacticsGaugeHasTheWeeklyIndexAsItsValue)
{
    QTest::mouseClick(main->mnuButton[3], Qt::LeftButton);
    frmOraSTotal* tactics = router->tacticsScreen();
    ASSERT_NE(tactics, nullptr);
    expectControl(tactics->PicChart, QAccessible::Chart, QStringLiteral("週足チャート"));
    expectControl(tactics->PicShihyo, QAccessible::Chart, QStringLiteral("出来高チャート"));
    expectControl(tactics->PicCalender, QAccessible::Graphic, QStringLiteral("日付目盛り"));
    expectControl(tactics->Picture2, QAccessible::Graphic, QStringLiteral("戦略・戦術指示画面"));
    expectControl(tactics->mnuButton, QAccessible::Button, QStringLiteral("戻る"));

    QAccessibleInterface* gauge = Accessible(tactics->picOtsuge);
    expectControl(tactics->picOtsuge, QAccessible::ProgressBar, QStringLiteral("週間戦略指数"));
    QAccessibleValueInterface* value = gauge->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 100);
    // The whole number the gauge prints.
    const double shown = value->currentValue().toDouble();
    EXPECT_GE(shown, 0);
    EXPECT_LE(shown, 100);
    EXPECT_EQ(shown, std::floor(shown));
    EXPECT_EQ(gauge->text(QAccessible::Value), QString::number(shown));

    // Last week's gauge.
    QTest::mouseClick(tactics->shuu_sel[1], Qt::LeftButton);
    EXPECT_EQ(gauge->text(QAccessible::Value), QString::number(value->currentValue().toDouble()));
}

// Stepping through the weeks: the gauge's value, the advice text and the week options read what
// the screen shows for each week.
TEST_F(Accessibility, TacticsWeekStepsAreReadOut)
{
    QTest::mouseClick(main->mnuButton[3], Qt::LeftButton);
    frmOraSTotal* tactics = router->tacticsScreen();
    ASSERT_NE(tactics, nullptr);
    QAccessibleValueInterface* gauge = Accessible(tactics->picOtsuge)->valueInterface();
    QAccessibleTextInterface* advice = Accessible(tactics->txtBcond)->textInterface();
    ASSERT_NE(gauge, nullptr);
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
        EXPECT_EQ(header.section(QStringLiteral("："), 1).trimmed().toDouble(),
            gauge->currentValue().toDouble());
        headers << header;
        EXPECT_EQ(Accessible(tactics->shuu_sel[0])->state().checked, step == 0);
        EXPECT_EQ(Accessible(tactics->shuu_sel[1])->state().checked, step == 1);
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
    for (int size : {48, 64, 128, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    QWidget window;
    EXPECT_EQ(window.windowIcon().cacheKey(), icon.cacheKey());
}

} // namespace
} // namespace soramina
