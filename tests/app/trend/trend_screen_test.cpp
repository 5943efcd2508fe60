/*
 * Drives the trend screen, built from TrendInputs' shared state with a recording printer and
 * messenger, through its load, the three display options, the back button and close box, and
 * printing. The screen shares its bar series, pitches and drawing surface with the main screen, so
 * the tests read that state to see which chart was drawn last and whether a click redrew at all.
 * Display 3 gives the overlapping half-size pair, and displays 1 and 2 give one full-size pair. A
 * return keeps the current display and picture until another option is chosen.
 */
#include "app/trend/trend_screen.h"

#include "app/page_printer.h"
#include "app/support/recording_page_printer.h"
#include "app/support/trend_inputs.h"
#include "app/widgets/messenger.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"
#include "platform/recording_canvas.h"
#include "support/qt_printers.h"
#include "support/weekly_bars.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace soramina {
namespace {

// The shared state after the main screen's load of 300 weekly bars, on a 1920 x 1080 screen.
class TrendScreenTest : public ::testing::Test, protected TrendInputs
{
protected:
    RecordingPagePrinter printer;
    RecordingMessenger messenger;
    std::unique_ptr<TrendScreen> screen;

    // Fills in the state the main screen's load would leave (300 bars, last date 2023-11-24, the
    // three pitches and the last bar's readout) before constructing the screen, which draws from
    // that state at once.
    TrendScreenTest()
    {
        market.bars = WeeklyBarSeries(300);
        market.savedLastBar = 300;
        market.working = market.saved
            = {QStringLiteral("2023"), QStringLiteral("11"), QStringLiteral("24")};
        pitches = {150, 135, 81};
        lastBarReadout = QStringLiteral("2023年11月24日   週始値1300円");
        screen = std::make_unique<TrendScreen>(
            screenState(), printer, messenger, QSizeF(28800, 16200));
    }

    // A pair counts as shown only when both its chart and its date strip are visible.
    bool pairShown(int number) const
    {
        return !screen->chart(number).isHidden() && !screen->calendar(number).isHidden();
    }
};

TEST_F(TrendScreenTest, LoadShowsBothHalfSizeChartsWithBothDisplaysOptionSelected)
{
    // The title is the text followed by 79 spaces.
    EXPECT_EQ(screen->windowTitle(),
        QStringLiteral("大勢曲線・戦略指数の表示") + QString(79, QLatin1Char(' ')));
    EXPECT_EQ(screen->chartMode(), 3);
    EXPECT_TRUE(screen->option(2).isChecked());
    EXPECT_EQ(screen->option(0).text(), QStringLiteral("チャート１\n戦略指数"));
    EXPECT_EQ(screen->option(1).text(), QStringLiteral("チャート２\n大勢曲線"));
    EXPECT_EQ(screen->option(2).text(), QStringLiteral("両方表示"));
    EXPECT_TRUE(pairShown(0));
    EXPECT_TRUE(pairShown(1));
    EXPECT_EQ(screen->chart(0).geometry(), PixelRect({500, 1590, 12718.08f, 4957.2f}));
    EXPECT_EQ(screen->chart(1).geometry(), PixelRect({8978.72f, 4894.8f, 12718.08f, 4957.2f}));
    EXPECT_EQ(screen->readout().text(), lastBarReadout);

    // The load found the pitches again and the last drawing was the half-size trend chart.
    EXPECT_EQ(pitches.mainBarPitch, 135);
    EXPECT_EQ(pitches.subBarPitch, 81);
    // Half-size drawing uses plot left 600 and the sub pitch 81; full size uses 800 and 135, as
    // the option test checks.
    EXPECT_EQ(surface.plotLeft, 600);
    EXPECT_EQ(surface.barPitch, 81);
    EXPECT_EQ(surface.scaleWidth, surface.subWidth);
    // 151 = 300 - 150 + 1: the window ends at the last bar and holds 150 bars.
    EXPECT_EQ(surface.firstShownBar, 151);
    // Chart 2 (index 1) was drawn last, so the surface points at its chart and date-strip
    // canvases.
    EXPECT_EQ(activeChart, 1);
    EXPECT_EQ(surface.chart, &screen->chart(1).canvas());
    EXPECT_EQ(surface.calendar, &screen->calendar(1).canvas());
    EXPECT_GT(trendTop, trendBottom);
    EXPECT_NE(series.trend[300], 0);
    EXPECT_LE(series.index[300], 100);
}

TEST_F(TrendScreenTest, EachDisplayShowsItsPairAtFullSizeAndBothRestoresTheOverlap)
{
    screen->option(0).click();
    EXPECT_EQ(screen->chartMode(), 1);
    EXPECT_TRUE(pairShown(0));
    EXPECT_FALSE(pairShown(1));
    EXPECT_EQ(screen->chart(0).geometry(), PixelRect({500, 1590, 21196.8f, 8262}));
    EXPECT_EQ(screen->calendar(0).geometry(), PixelRect({500, 9852, 21196.8f, 688.5f}));
    EXPECT_EQ(surface.plotLeft, 800);
    EXPECT_EQ(surface.barPitch, 135);
    EXPECT_EQ(surface.chart, &screen->chart(0).canvas());

    screen->option(1).click();
    EXPECT_EQ(screen->chartMode(), 2);
    EXPECT_FALSE(pairShown(0));
    EXPECT_TRUE(pairShown(1));
    EXPECT_EQ(screen->chart(1).geometry(), PixelRect({500, 1590, 21196.8f, 8262}));
    EXPECT_EQ(activeChart, 1);

    screen->option(2).click();
    EXPECT_EQ(screen->chartMode(), 3);
    EXPECT_TRUE(pairShown(0));
    EXPECT_TRUE(pairShown(1));
    EXPECT_EQ(screen->chart(1).geometry(), PixelRect({8978.72f, 4894.8f, 12718.08f, 4957.2f}));
}

TEST_F(TrendScreenTest, ADisplayChosenWithoutAClickChecksItsOption)
{
    screen->selectDisplay(1);
    EXPECT_EQ(screen->chartMode(), 2);
    EXPECT_TRUE(screen->option(1).isChecked());
    EXPECT_FALSE(screen->option(2).isChecked());
}

TEST_F(TrendScreenTest, AReturnKeepsTheDisplayAndItsDrawingUntilAnOptionIsClicked)
{
    screen->option(1).click();
    screen->show();
    // Taken after show so that the painted picture can be compared with the one seen after the
    // return.
    const QImage drawn = screen->chart(1).rasterCanvas().image();

    QSignalSpy back(screen.get(), &TrendScreen::returnRequested);
    screen->backButton().click();
    EXPECT_EQ(back.count(), 1);
    screen->hide();

    // The main screen draws meanwhile: its series and drawing state replace the trend's.
    series.trend.fill(0);
    surface.plotLeft = 800;
    // Showing the screen again neither redraws nor changes the display: the picture matches and
    // the zeroed trend stays zero.
    screen->show();
    EXPECT_EQ(screen->chartMode(), 2);
    EXPECT_TRUE(screen->option(1).isChecked());
    EXPECT_EQ(screen->chart(1).rasterCanvas().image(), drawn);
    EXPECT_EQ(series.trend[300], 0);

    // A click on the option already chosen changes nothing; choosing another draws again.
    screen->option(1).click();
    EXPECT_EQ(series.trend[300], 0);
    // Option 0 differs from the current display, so the series is computed again and trend[300] is
    // nonzero.
    screen->option(0).click();
    EXPECT_NE(series.trend[300], 0);
}

TEST_F(TrendScreenTest, TheCloseBoxReturnsToTheMainScreen)
{
    screen->show();
    QSignalSpy back(screen.get(), &TrendScreen::returnRequested);
    // close() returns false: the screen stays open and asks to return instead.
    EXPECT_FALSE(screen->close());
    EXPECT_EQ(back.count(), 1);
}

TEST_F(TrendScreenTest, PrintButtonPrintsTheTrendPageOrTellsThatThereIsNoPrinter)
{
    screen->printButton().click();
    const std::vector<QString> texts = printer.page.texts();
    // The recorded page must contain the trend heading with the last date, and it must end the
    // document.
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), QStringLiteral("大勢曲線   最終日付 2023年11月24日")),
        texts.end());
    EXPECT_EQ(printer.page.ops().back().kind, CanvasOp::Kind::EndDocument);
    EXPECT_TRUE(messenger.errors.isEmpty());
    // The expected top is 3100, plus the chart area's 8262 / 21196.8 proportion at 9130 wide
    // (about 3558.7), plus 400, which comes to about 7058.7.
    EXPECT_NEAR(printLayout.top, 3100 + 9130 * 8262 / 21196.8 + 400, 0.1);

    // With no printer the screen shows exactly one error, the no-printer message.
    printer.outcome = PrintOutcome::NoPrinter;
    screen->printButton().click();
    ASSERT_EQ(messenger.errors.size(), 1);
    EXPECT_EQ(messenger.errors[0], NoPrinterMessage());
}

} // namespace
} // namespace soramina
