/*
 * Tests TacticsScreen on a 300-bar wave installation, with the shared state prepared as the main
 * screen leaves it. The surface's chart and calendar point at RecordingCanvas objects that stand
 * for the main screen's boxes, so any drawing there shows up as recorded operations. Drawing
 * captures the four raster boxes and the advice text, so one comparison can show that two week
 * switches give the same picture. The tests cover the layout, the week options, stepping with
 * PageUp, PageDown and Home, the earliest week, and the rule that a week back matches a shorter
 * installation seen as this week.
 */
#include "app/tactics/tactics_screen.h"

#include "app/support/tactics_inputs.h"
#include "app/tactics/tactics_fixture.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"
#include "engine/advice.h"
#include "platform/recording_canvas.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace soramina {
namespace {

// 28800 / 15 = 1920 and 16200 / 15 = 1080.
constexpr QSizeF kFullHdTwips {28800, 16200};

// The shared state as the main screen leaves it when it shows the tactics screen, on an
// installation of `bars` wave bars.
struct WaveInputs : TacticsInputs
{
    // The base is built first, then the fixture, then the body. The market can only be loaded in
    // the body, once the fixture's files exist.
    explicit WaveInputs(int bars)
        : fixture(bars)
    {
        market = fixture.loadMarket();
        adviceDir = fixture.adviceDir();
        // This gives the main chart width of 21196.8 twips, from which the screen derives its bar
        // pitch.
        placeMainChart(kFullHdTwips);
    }

    TacticsFixture fixture;
};

// The inheritance is protected, so tests read and change surface, market and pitches directly, as
// the main screen would.
class TacticsScreenTest : public testing::Test, protected WaveInputs
{
protected:
    TacticsScreenTest()
        : WaveInputs(300)
    {
        // The chart and calendar pointers are aimed at recording canvases that tests expect to
        // stay empty, which shows that opening the screen moves drawing onto its own boxes.
        surface.shownBars = pitches.defaultShownBars;
        surface.chart = &mainChart;
        surface.calendar = &mainCalendar;
    }

    std::unique_ptr<TacticsScreen> open() { return WaveInputs::open(kFullHdTwips); }

    struct Drawing
    {
        QImage chart, calendar, volume, gauge;
        QString advice;
        // The defaulted == compares every image and the advice text, so one check covers the whole
        // screen.
        bool operator==(const Drawing&) const = default;
    };
    static Drawing drawingOf(const TacticsScreen& screen)
    {
        return {screen.chartBox->rasterCanvas().image(), screen.calendarBox->rasterCanvas().image(),
            screen.volumeBox->rasterCanvas().image(), screen.gaugeBox->rasterCanvas().image(),
            screen.adviceText()};
    }

    RecordingCanvas mainChart;
    RecordingCanvas mainCalendar;
};

QString AdviceLine(const QString& text, int line)
{
    // value() returns an empty string for a missing line, so text that is too short fails the
    // comparison instead of reading out of range.
    return text.split(QStringLiteral("\r\n")).value(line);
}

TEST_F(TacticsScreenTest, LoadLaysOutTheScreenAndDrawsThisWeek)
{
    const auto screen = open();

    EXPECT_EQ(screen->windowTitle(), QStringLiteral("戦略・戦術指示画面"));
    EXPECT_EQ(screen->palette().color(QPalette::Window), QColor(192, 196, 196));
    const TacticsLayout& layout = screen->layout();
    EXPECT_EQ(screen->geometry(), PixelRect(layout.form));
    EXPECT_EQ(screen->chartBox->geometry(), PixelRect(layout.chart));
    EXPECT_EQ(screen->calendarBox->geometry(), PixelRect(layout.calendar));
    EXPECT_EQ(screen->volumeBox->geometry(), PixelRect(layout.indicator));
    EXPECT_EQ(screen->adviceBox->geometry(), PixelRect(layout.advice));
    EXPECT_EQ(screen->gaugeBox->geometry(), PixelRect(layout.gauge));
    EXPECT_EQ(screen->backButton->geometry(), PixelRect(layout.returnButton));
    EXPECT_EQ(screen->titleLabel->geometry(), PixelRect(kTacticsTitleRect));
    EXPECT_EQ(screen->logoLabel->geometry(), PixelRect(kTacticsLogoRect));
    EXPECT_EQ(screen->bannerLabel->geometry(), PixelRect(kTacticsBannerRect));
    EXPECT_EQ(screen->titleLabel->text(), QStringLiteral("ソラミナ"));
    // The gauge lies over the advice box, the last-week option over the this-week option.
    EXPECT_TRUE(screen->gaugeBox->geometry().intersects(screen->adviceBox->geometry()));
    EXPECT_TRUE(screen->weekChoice[0]->geometry().intersects(screen->weekChoice[1]->geometry()));
    EXPECT_EQ(screen->weekChoice[0]->text(), QStringLiteral("今週チャート"));
    EXPECT_EQ(screen->weekChoice[1]->text(), QStringLiteral("前週チャート"));

    // 150 bars on the main chart's width of 21196.8: (21196.8 - 800) / 135 rounds to 151,
    // / 137 to 149.
    EXPECT_FLOAT_EQ(screen->tacticsBarPitch(), 135);
    EXPECT_EQ(surface.barPitch, 135);
    // With 300 bars loaded and 150 shown, the window is bars 151 to 300.
    EXPECT_EQ(surface.firstShownBar, 151);
    EXPECT_FLOAT_EQ(surface.top, layout.surfaceTop);
    EXPECT_FLOAT_EQ(surface.left, 500);
    // Opening the screen replaces the 0.05 left by TacticsInputs with the tactics value in the
    // shared state.
    EXPECT_FLOAT_EQ(calendarHeightFraction, 0.04f);
    EXPECT_EQ(surface.calendar, &screen->calendarBox->canvas());
    EXPECT_EQ(surface.indicator, &screen->volumeBox->canvas());

    EXPECT_TRUE(screen->weekChoice[0]->isChecked());
    EXPECT_FALSE(screen->weekChoice[1]->isChecked());
    EXPECT_FALSE(screen->showLastWeek());
    // Showing this week leaves the loaded last bar at 300.
    EXPECT_FLOAT_EQ(market.bars.lastBar, 300);
    EXPECT_EQ(AdviceLine(screen->adviceText(), 0),
        QStringLiteral(" 最終日付  2023年11月24日　  戦略指数： 64"));
    EXPECT_EQ(AdviceLine(screen->adviceText(), 2), QStringLiteral("偶123"));
    // Nothing is drawn on the main screen's canvases.
    EXPECT_TRUE(mainChart.ops().empty());
    EXPECT_TRUE(mainCalendar.ops().empty());
}

TEST_F(TacticsScreenTest, LastWeekAndBackGivesTheFirstPictureAgain)
{
    const auto screen = open();
    const Drawing thisWeek = drawingOf(*screen);

    QTest::mouseClick(screen->weekChoice[1], Qt::LeftButton);
    EXPECT_TRUE(screen->showLastWeek());
    EXPECT_TRUE(screen->weekChoice[1]->isChecked());
    // After last week is drawn, the market's last bar is back at the saved one, so the switch
    // leaves nothing shifted behind.
    EXPECT_FLOAT_EQ(market.bars.lastBar, market.savedLastBar);
    const Drawing lastWeek = drawingOf(*screen);
    EXPECT_NE(lastWeek.chart, thisWeek.chart);
    EXPECT_NE(lastWeek.volume, thisWeek.volume);
    EXPECT_NE(lastWeek.gauge, thisWeek.gauge);
    EXPECT_EQ(AdviceLine(lastWeek.advice, 0),
        QStringLiteral(" 最終日付  2023年11月17日　  戦略指数： 57"));
    EXPECT_EQ(AdviceLine(lastWeek.advice, 2), QStringLiteral("奇158"));

    QTest::mouseClick(screen->weekChoice[0], Qt::LeftButton);
    EXPECT_FALSE(screen->showLastWeek());
    EXPECT_FLOAT_EQ(market.bars.lastBar, market.savedLastBar);
    // Coming back must rebuild exactly the first picture, images and text alike.
    EXPECT_TRUE(drawingOf(*screen) == thisWeek);
}

TEST_F(TacticsScreenTest, ReturnAndComingBackShowsTheKeptDrawing)
{
    const auto screen = open();
    screen->show();
    QTest::mouseClick(screen->weekChoice[1], Qt::LeftButton);
    const Drawing kept = drawingOf(*screen);
    // The spy counts each returnRequested emission from here on.
    QSignalSpy returns(screen.get(), &TacticsScreen::returnRequested);
    QTest::mouseClick(screen->backButton, Qt::LeftButton);
    EXPECT_EQ(returns.count(), 1);

    // The main screen draws meanwhile on its own boxes; coming back redraws nothing.
    screen->hide();
    // Aiming the surface back at the main boxes imitates the main screen taking the shared surface
    // while this screen is hidden.
    surface.chart = &mainChart;
    surface.calendar = &mainCalendar;
    screen->show();
    // Events from show() are processed before the comparison, so a redraw triggered by showing
    // would change the images.
    QCoreApplication::processEvents();
    EXPECT_TRUE(drawingOf(*screen) == kept);
    EXPECT_TRUE(screen->weekChoice[1]->isChecked());

    // An option draws into this screen's own boxes again.
    QTest::mouseClick(screen->weekChoice[0], Qt::LeftButton);
    // The option first points the surface at this screen's own boxes, so the main canvases stay
    // empty.
    EXPECT_TRUE(mainChart.ops().empty());
    EXPECT_TRUE(mainCalendar.ops().empty());
    // The calendar changes because this week's window differs from the kept last-week window.
    EXPECT_NE(screen->calendarBox->rasterCanvas().image(), kept.calendar);
    EXPECT_EQ(AdviceLine(screen->adviceText(), 2), QStringLiteral("偶123"));
}

TEST_F(TacticsScreenTest, CloseBoxReturnsAndKeepsTheScreen)
{
    const auto screen = open();
    screen->show();
    QSignalSpy returns(screen.get(), &TacticsScreen::returnRequested);
    // close() returns false, so the window is refused closing, yet the return request is still
    // emitted once.
    EXPECT_FALSE(screen->close());
    EXPECT_EQ(returns.count(), 1);
}

TEST(TacticsScreenFewBars, ExactlyAWindowOfBarsDrawsBothWeeks)
{
    // 150 bars fill this week's window exactly; last week's window starts at the empty slot 0.
    WaveInputs inputs(150);
    const auto opened = inputs.open(kFullHdTwips);
    TacticsScreen& screen = *opened;
    const ChartSurface& surface = inputs.surface;
    EXPECT_EQ(surface.firstShownBar, 1);
    EXPECT_TRUE(
        AdviceLine(screen.adviceText(), 0).startsWith(QStringLiteral(" 最終日付  2021年1月8日　")));

    screen.weekChoice[1]->click();
    EXPECT_EQ(surface.firstShownBar, 0);
    // Drawing last week still restores the loaded last bar of 150.
    EXPECT_FLOAT_EQ(inputs.market.bars.lastBar, 150);
    EXPECT_TRUE(
        AdviceLine(screen.adviceText(), 0).startsWith(QStringLiteral(" 最終日付  2021年1月1日　")));
}

// The tactics screen on its own copy of the shared state, as the main screen leaves it.
struct OpenedScreen : WaveInputs
{
    explicit OpenedScreen(int bars)
        : WaveInputs(bars)
        , screen(open(kFullHdTwips))
    { }

    std::unique_ptr<TacticsScreen> screen;
};

// Packs both checked states so that one EXPECT_EQ compares them.
std::array<bool, 2> CheckedOptions(const TacticsScreen& screen)
{
    return {screen.weekChoice[0]->isChecked(), screen.weekChoice[1]->isChecked()};
}

TEST_F(TacticsScreenTest, PageUpAndPageDownStepThroughTheWeeksAndHomeReturns)
{
    const auto screen = open();
    const Drawing thisWeek = drawingOf(*screen);
    QTest::mouseClick(screen->weekChoice[1], Qt::LeftButton);
    const Drawing lastWeek = drawingOf(*screen);
    QTest::mouseClick(screen->weekChoice[0], Qt::LeftButton);

    // One week back is last week, with its option checked.
    QTest::keyClick(screen.get(), Qt::Key_PageUp);
    EXPECT_EQ(screen->weeksBack(), 1);
    EXPECT_TRUE(screen->showLastWeek());
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(CheckedOptions(*screen), (std::array {false, true}));
    EXPECT_TRUE(drawingOf(*screen) == lastWeek);

    // Further back neither option is checked; lastBar is the loaded one between the steps.
    QTest::keyClick(screen.get(), Qt::Key_PageUp);
    QTest::keyClick(screen.get(), Qt::Key_PageUp);
    EXPECT_EQ(screen->weeksBack(), 3);
    EXPECT_FALSE(screen->showLastWeek());
    EXPECT_EQ(CheckedOptions(*screen), (std::array {false, false}));
    EXPECT_FLOAT_EQ(market.bars.lastBar, market.savedLastBar);
    EXPECT_TRUE(AdviceLine(screen->adviceText(), 0)
                    .startsWith(QStringLiteral(" 最終日付  2023年11月3日　")));
    QTest::keyClick(screen.get(), Qt::Key_PageDown);
    EXPECT_EQ(screen->weeksBack(), 2);
    EXPECT_TRUE(AdviceLine(screen->adviceText(), 0)
                    .startsWith(QStringLiteral(" 最終日付  2023年11月10日　")));
    EXPECT_EQ(CheckedOptions(*screen), (std::array {false, false}));

    // An option chosen after the steps shows its week.
    QTest::mouseClick(screen->weekChoice[1], Qt::LeftButton);
    // Choosing the last-week option resets the step count from 2 to 1.
    EXPECT_EQ(screen->weeksBack(), 1);
    EXPECT_TRUE(drawingOf(*screen) == lastWeek);

    QTest::keyClick(screen.get(), Qt::Key_PageUp);
    // Home goes back to this week from any step and re-checks the this-week option.
    QTest::keyClick(screen.get(), Qt::Key_Home);
    EXPECT_EQ(screen->weeksBack(), 0);
    EXPECT_EQ(CheckedOptions(*screen), (std::array {true, false}));
    EXPECT_TRUE(drawingOf(*screen) == thisWeek);
    // This week is the newest: PageDown stays there.
    QTest::keyClick(screen.get(), Qt::Key_PageDown);
    EXPECT_EQ(screen->weeksBack(), 0);
    EXPECT_TRUE(drawingOf(*screen) == thisWeek);
}

// Before slot 31 the weekly index is a placeholder, whose advice would read as real advice.
TEST_F(TacticsScreenTest, TheFirstWeekWithAnIndexIsTheEarliest)
{
    const auto screen = open();
    // 300 - 269 = 31, the first slot with an index.
    EXPECT_EQ(screen->earliestWeek(), 269);
    // A step count beyond the earliest week is held at 269.
    screen->showWeek(1000);
    EXPECT_EQ(screen->weeksBack(), 269);
    EXPECT_TRUE(AdviceLine(screen->adviceText(), 0)
                    .startsWith(QStringLiteral(" 最終日付  2018年9月28日　")))
        << AdviceLine(screen->adviceText(), 0).toStdString();
    EXPECT_NE(screen->gaugeBox->readout(), QStringLiteral("100"));
    const Drawing first = drawingOf(*screen);
    // PageUp at the earliest week stays there and redraws the same picture.
    QTest::keyClick(screen.get(), Qt::Key_PageUp);
    EXPECT_EQ(screen->weeksBack(), 269);
    EXPECT_TRUE(drawingOf(*screen) == first);
    QTest::keyClick(screen.get(), Qt::Key_PageDown);
    EXPECT_EQ(screen->weeksBack(), 268);
    EXPECT_FLOAT_EQ(market.bars.lastBar, market.savedLastBar);
}

TEST_F(TacticsScreenTest, TheWeekKeysWorkWhereverTheFocusIs)
{
    const auto screen = open();
    // The option buttons leave the keys to the screen; the advice box would scroll with them.
    QTest::keyClick(screen->weekChoice[0], Qt::Key_PageUp);
    EXPECT_EQ(screen->weeksBack(), 1);
    QTest::keyClick(screen->backButton, Qt::Key_PageUp);
    EXPECT_EQ(screen->weeksBack(), 2);
    QTest::keyClick(screen->adviceBox, Qt::Key_PageUp);
    EXPECT_EQ(screen->weeksBack(), 3);
    QTest::keyClick(screen->adviceBox, Qt::Key_Home);
    EXPECT_EQ(screen->weeksBack(), 0);
    // With a modifier the key is not a step.
    QTest::keyClick(screen.get(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(screen->weeksBack(), 0);
}

// A week stepped back to is drawn exactly as this week is drawn when that week's bar is the
// last one loaded: chart window, scales, averages, volume, gauge and advice.
TEST(TacticsScreenWeeks, AWeekBackIsThatWeekAsTheLastOne)
{
    // For each step count, today's screen is compared with a fresh installation of 300 - weeksBack
    // bars opened at its own latest week.
    OpenedScreen today(300);
    for (const int weeksBack : {1, 2, 37, 150, 269}) {
        SCOPED_TRACE(weeksBack);
        today.screen->showWeek(weeksBack);
        // A new OpenedScreen is built in each pass, so each comparison starts from its own freshly
        // loaded state.
        OpenedScreen then(300 - weeksBack);
        EXPECT_EQ(then.screen->weeksBack(), 0);
        EXPECT_EQ(today.surface.firstShownBar, then.surface.firstShownBar);
        EXPECT_EQ(today.screen->chartBox->rasterCanvas().image(),
            then.screen->chartBox->rasterCanvas().image());
        EXPECT_EQ(today.screen->calendarBox->rasterCanvas().image(),
            then.screen->calendarBox->rasterCanvas().image());
        EXPECT_EQ(today.screen->volumeBox->rasterCanvas().image(),
            then.screen->volumeBox->rasterCanvas().image());
        EXPECT_EQ(today.screen->gaugeBox->rasterCanvas().image(),
            then.screen->gaugeBox->rasterCanvas().image());
        EXPECT_FALSE(today.screen->gaugeBox->readout().isEmpty());
        EXPECT_EQ(today.screen->gaugeBox->readout(), then.screen->gaugeBox->readout());
        EXPECT_EQ(today.screen->chartBox->readout(), then.screen->chartBox->readout());
        EXPECT_EQ(today.screen->adviceText(), then.screen->adviceText());
        // Stepping back never changes today's loaded last bar.
        EXPECT_FLOAT_EQ(today.market.bars.lastBar, 300);
    }
}

TEST_F(TacticsScreenTest, ANarrowChartGetsAPitchOfOne)
{
    // (1200 - 800) / 3 rounds to 133, fewer than 150 slots even at the smallest odd pitch.
    surface.fullWidth = surface.scaleWidth = surface.width = 1200;
    const auto screen = open();
    EXPECT_FLOAT_EQ(screen->tacticsBarPitch(), 1);
    EXPECT_EQ(surface.barPitch, 1);
}

} // namespace
} // namespace soramina
