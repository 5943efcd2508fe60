/*
 * Checks MainScreen loaded over a fixture installation of 160 weekly bars: the geometry of its
 * boxes and buttons, the readout and cursor line of the last bar, cursor moves by click and key,
 * the smoothing button's overlay line and the background picture. SetUp writes the installation,
 * points the shared AppState at it and loads the screen before each test body runs. MainScreen
 * reads and writes that AppState, so the tests check both widgets and state fields. Positions are
 * given in chart user units and turned into logical pixels through the chart box's raster canvas.
 */
#include "app/menu/main_screen.h"

#include "app/app_state.h"
#include "app/menu/bar_cursor.h"
#include "app/support/image_compare.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"
#include "data/install_paths.h"
#include "data/market_data.h"
#include "engine/readout_text.h"
#include "support/host_fixture.h"

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// Both axes work out to 15 units per pixel: 28800 / 1920 = 15 and 16200 / 1080 = 15.
const QSizeF kScreen(28800, 16200); // 1920 x 1080 pixels

// The main screen loaded over a host installation of 160 weekly bars.
class MainScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 160 bars is enough for a full window of 150 shown bars, so the first shown bar is 160 -
        // 150 + 1 = 11.
        fixture.writeInstallation(160);
        state.paths.programDir = fixture.programDir();
        state.paths.dataDir = fixture.dataDir();
        // Set directly here. The router tests expect the same value after a real start over this
        // fixture.
        state.paths.hostType = 4;
        const LoadResult loaded = main.load();
        // An ASSERT in SetUp ends the test before its body when the load fails, and prints the
        // load's message.
        ASSERT_TRUE(loaded.ok) << loaded.message.toStdString();
    }

    // Logical pixel of a chart position, inside the chart box.
    QPoint chartPixel(float x, float y) const
    {
        // userToPixels gives a position in the canvas image.
        const QPointF inside = main.chartBox->rasterCanvas().userToPixels(x, y);
        // Shifts the position by one pixel in each direction into the coordinates of the box that
        // receives the click, then rounds to whole pixels.
        return (inside + QPointF(1, 1)).toPoint();
    }

    float slotLeft(int slot) const
    {
        // Slots count from 0 at the first shown bar. With plotLeft 800 and pitch 135, slot 149
        // (bar 11 + 149 = 160) starts at 800 + 149 * 135 = 20915.
        return float(state.surface.plotLeft + slot * state.surface.barPitch);
    }

    bool imageHasColor(const QColor& color) const
    {
        // Scans every pixel and returns at the first exact match; an empty image yields false.
        const QImage& image = main.chartBox->rasterCanvas().image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == color)
                    return true;
        return false;
    }

    HostFixture fixture;
    AppState state;
    // Members are built in declaration order. state must come before main, because the screen is
    // built over it.
    MainScreen main {state, kScreen};
};

TEST_F(MainScreenTest, LoadLaysOutTheScreenAndDrawsTheLastBar)
{
    // Computes the layout separately from the same screen size and factor, so each box and button
    // must match it exactly.
    const MainLayout layout = LayOutMainScreen(kScreen, 0.05f);
    EXPECT_EQ(main.size(), PixelRect(layout.form).size());
    EXPECT_EQ(main.chartBox->geometry(), PixelRect(layout.chart));
    EXPECT_EQ(main.calendarBox->geometry(), PixelRect(layout.calendar));
    EXPECT_EQ(main.readoutBox->geometry(), PixelRect(layout.readout));
    for (int k = 0; k < kMainButtonCount; ++k)
        EXPECT_EQ(main.menuButtons[k]->geometry(), PixelRect(layout.buttons[k])) << k;
    EXPECT_EQ(main.menuButtons[kHostButton]->text(), QString("ソラミナ呼び出し"));
    EXPECT_EQ(main.menuButtons[kEndButton]->text(), QString("終了"));

    EXPECT_EQ(state.market.indexCode, 1004.0f);
    EXPECT_EQ(state.market.bars.lastBar, 160.0f);
    // A pitch of 135 with 150 shown bars puts bar 160 in slot 160 - 11 = 149.
    EXPECT_EQ(state.pitches.mainBarPitch, 135);
    EXPECT_EQ(state.surface.firstShownBar, 11);
    EXPECT_EQ(state.wideScreen, 1.0f);
    EXPECT_EQ(state.smoothShown, 0);
    EXPECT_EQ(state.readoutBox, main.readoutBox);

    // The readout is the engine's text of the last bar.
    const BarSeries& bars = state.market.bars;
    EXPECT_EQ(state.indexText, IndexText(state.series.index[160]));
    EXPECT_EQ(state.volumeText, VolumeText(bars.volume[160]));
    EXPECT_EQ(main.readoutBox->text(),
        LastBarReadout(bars, 160, state.market.working, state.series.index[160]));

    // The cursor stands in the middle of the last bar's slot, from 0 up to 100.
    EXPECT_EQ(state.cursorBar, 160.0f);
    // cursorX is the left edge of the cursor bar's slot, not its middle.
    EXPECT_EQ(state.cursorX, slotLeft(149));
    const auto line = main.chartBox->cursorLinePixels();
    ASSERT_TRUE(line);
    // 67.5 is half the 135 pitch, so the line stands in the middle of the slot. Chart values 100
    // and 0 are the top and bottom of the scale.
    const QPointF top = main.chartBox->rasterCanvas().userToPixels(slotLeft(149) + 67.5, 100);
    const QPointF bottom = main.chartBox->rasterCanvas().userToPixels(slotLeft(149) + 67.5, 0);
    EXPECT_NEAR(line->x1(), top.x(), 0.5);
    // The line runs upward: its first point is at the bottom (0) and its second at the top (100).
    EXPECT_NEAR(line->y1(), bottom.y(), 0.5);
    EXPECT_NEAR(line->y2(), top.y(), 0.5);
}

TEST_F(MainScreenTest, ClickAndKeysReadOutTheBarUnderTheCursor)
{
    const BarSeries& bars = state.market.bars;
    // This readout carries both the index and the smoothed value of the bar.
    const auto cursorReadout = [&](int bar) {
        return CursorReadout(bars, bar, state.series.index[bar], state.mainIndex.smoothed[bar]);
    };

    // x = slotLeft(40) + 100 lies inside slot 40 because 100 < 135, so the bar is 11 + 40 = 51.
    QTest::mouseClick(main.chartBox, Qt::LeftButton, {}, chartPixel(slotLeft(40) + 100, 50));
    EXPECT_EQ(state.cursorBar, 51.0f);
    EXPECT_EQ(main.readoutBox->text(), cursorReadout(51));
    // The readout after a click includes the smoothed value even while the overlay is off.
    EXPECT_TRUE(main.readoutBox->text().contains("  SM:"));
    EXPECT_NEAR(main.chartBox->cursorLinePixels()->x1(),
        main.chartBox->rasterCanvas().userToPixels(slotLeft(40) + 67.5, 0).x(), 0.5);

    // Right moves one bar forward, from 51 to 52. Up then moves ten bars back, from 52 to 42.
    QTest::keyClick(main.chartBox, Qt::Key_Right);
    EXPECT_EQ(state.cursorBar, 52.0f);
    EXPECT_EQ(main.readoutBox->text(), cursorReadout(52));
    QTest::keyClick(main.chartBox, Qt::Key_Up);
    EXPECT_EQ(state.cursorBar, 42.0f);
    EXPECT_EQ(main.readoutBox->text(), cursorReadout(42));
    // Any other key writes the readout again without moving.
    main.readoutBox->clear();
    QTest::keyClick(main.chartBox, Qt::Key_Return);
    EXPECT_EQ(state.cursorBar, 42.0f);
    EXPECT_EQ(main.readoutBox->text(), cursorReadout(42));
}

TEST_F(MainScreenTest, ChartHasTheKeyboardWhenShown)
{
    main.show();
    // Only once the window is shown and active does the chart hold the focus, so that Left moves
    // bar 160 to 159.
    QApplication::setActiveWindow(&main);
    EXPECT_EQ(main.focusWidget(), main.chartBox);
    QTest::keyClick(main.chartBox, Qt::Key_Left);
    EXPECT_EQ(state.cursorBar, 159.0f);
}

TEST_F(MainScreenTest, OverlayDrawsTheSmoothedLineOnceTurnedOnAndKeepsIt)
{
    // Pure red, the color the smoothed line is drawn in.
    const QColor lightRed(255, 0, 0);
    // The color must be absent before the first toggle, so its appearance can be put down to the
    // button.
    ASSERT_FALSE(imageHasColor(lightRed));
    // Moves the cursor from 160 to 150, to show that the overlay leaves it there.
    QTest::keyClick(main.chartBox, Qt::Key_Up);

    QTest::mouseClick(main.menuButtons[kSmoothingButton], Qt::LeftButton);
    EXPECT_EQ(state.smoothShown, 1);
    EXPECT_TRUE(imageHasColor(lightRed));
    // The cursor stays where it was.
    EXPECT_EQ(state.cursorBar, 150.0f);
    // Bar 150 is in slot 150 - 11 = 139.
    EXPECT_EQ(state.cursorX, slotLeft(139));

    const QImage withLine = main.chartBox->rasterCanvas().image();
    QTest::mouseClick(main.menuButtons[kSmoothingButton], Qt::LeftButton);
    EXPECT_EQ(state.smoothShown, 0);
    // Turning the overlay off changes only the switch. The drawn line stays in the image.
    EXPECT_EQ(main.chartBox->rasterCanvas().image(), withLine);

    QTest::mouseClick(main.menuButtons[kSmoothingButton], Qt::LeftButton);
    EXPECT_EQ(state.smoothShown, 1);

    // A redraw keeps the switch and the line.
    main.redrawChart();
    EXPECT_EQ(state.smoothShown, 1);
    EXPECT_TRUE(imageHasColor(lightRed));
}

TEST_F(MainScreenTest, AfterTheOverlayLineAndReadoutStillNameOneBar)
{
    const BarSeries& bars = state.market.bars;
    const RasterCanvas& canvas = main.chartBox->rasterCanvas();
    const auto expectLineOnSlot = [&](int slot, const char* what) {
        const auto line = main.chartBox->cursorLinePixels();
        ASSERT_TRUE(line) << what;
        // The line's x must be the middle of the given slot.
        EXPECT_NEAR(line->x1(), canvas.userToPixels(slotLeft(slot) + 67.5, 0).x(), 0.5) << what;
        // From the bottom of the chart to its top.
        EXPECT_NEAR(line->y1(), canvas.image().height(), 0.5) << what;
        EXPECT_NEAR(line->y2(), 0, 0.5) << what;
    };

    struct Case
    {
        const char* what;
        int clickedSlot;
        float bar; // read out after the click
    };
    // Slot 47 holds bar 11 + 47 = 58. Slot 150 lies past the last slot, 149, so the click reads
    // out bar 160, yet the line stands in the clicked slot 150.
    const Case cases[] = {
        {"a bar inside the window", 47, 58},
        {"the empty slot right of the last bar", 150, 160},
    };
    for (const Case& c : cases) {
        QTest::mouseClick(
            main.chartBox, Qt::LeftButton, {}, chartPixel(slotLeft(c.clickedSlot) + 10, 50));
        ASSERT_EQ(state.cursorBar, c.bar) << c.what;
        const QString readout = main.readoutBox->text();
        // Each click flips the switch from wherever the previous case left it. The first case
        // needs one click and the second needs two (on to off, then on).
        do
            QTest::mouseClick(main.menuButtons[kSmoothingButton], Qt::LeftButton);
        while (state.smoothShown != 1);
        // Turning the overlay on must not rewrite the readout.
        EXPECT_EQ(main.readoutBox->text(), readout) << c.what;
        expectLineOnSlot(c.clickedSlot, c.what);

        // The next key moves from the bar read out, line and bar together.
        QTest::keyClick(main.chartBox, Qt::Key_Left);
        // Left steps one bar back from the bar read out: 58 to 57, or 160 to 159. The line moves
        // one slot left of the clicked slot.
        const int bar = int(c.bar) - 1;
        EXPECT_EQ(state.cursorBar, float(bar)) << c.what;
        EXPECT_EQ(main.readoutBox->text(),
            CursorReadout(bars, bar, state.series.index[bar], state.mainIndex.smoothed[bar]))
            << c.what;
        expectLineOnSlot(c.clickedSlot - 1, c.what);
    }
}

TEST_F(MainScreenTest, RedrawsAndOverlayClicksLeaveTheFirstDrawingPixelForPixel)
{
    const auto image = [this] { return main.chartBox->rasterCanvas().image(); };
    const QImage first = image();
    // Twelve redraws must give exactly the first image.
    for (int visit = 0; visit < 12; ++visit)
        main.redrawChart();
    EXPECT_EQ(DifferingPixels(image(), first), 0);

    QTest::mouseClick(main.menuButtons[kSmoothingButton], Qt::LeftButton);
    const QImage withLine = image();
    ASSERT_NE(withLine, first);
    // Off, on, off, on: the line was drawn once and stays as drawn.
    for (int click = 0; click < 4; ++click) {
        QTest::mouseClick(main.menuButtons[kSmoothingButton], Qt::LeftButton);
        EXPECT_EQ(DifferingPixels(image(), withLine), 0) << click;
    }
    // The fifth click leaves the switch off.
    QTest::mouseClick(main.menuButtons[kSmoothingButton], Qt::LeftButton);
    ASSERT_EQ(state.smoothShown, 0);
    for (int visit = 0; visit < 12; ++visit)
        main.redrawChart();
    // Redraws with the switch off still keep the drawn line, because the chart is drawn over and
    // not cleared.
    EXPECT_EQ(DifferingPixels(image(), withLine), 0);
    EXPECT_EQ(state.smoothShown, 0);
}

TEST_F(MainScreenTest, OverlayRestoresTheWorkingDateTexts)
{
    // Arbitrary working texts. The toggle must copy the saved texts back into them.
    state.market.working = {"1999", "1", "2"};
    QTest::mouseClick(main.menuButtons[kSmoothingButton], Qt::LeftButton);
    EXPECT_EQ(state.market.working.year, state.market.saved.year);
    EXPECT_EQ(state.market.working.day, state.market.saved.day);
}

TEST(MainScreenPicture, BackgroundPictureIsPaintedUnderTheChart)
{
    const QColor band(189, 239, 247);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(band);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded as PNG into memory.
    picture.save(&buffer, "PNG");

    HostFixture fixture;
    fixture.writeInstallation(160);
    // The bytes are stored under the name the screen looks for, although they are PNG.
    fixture.writeProgramFile("bgimaged.gif", bytes);
    AppState state;
    state.paths.programDir = fixture.programDir();
    state.paths.dataDir = fixture.dataDir();
    // Built without setting hostType, unlike the fixture above.
    MainScreen main(state, kScreen);
    ASSERT_TRUE(main.load().ok);
    // The label margin, left of the grid, shows the picture.
    const QImage& image = main.chartBox->rasterCanvas().image();
    // One two-hundredth of the width from the left lies in the label margin. An exact color match
    // means the picture shows there unchanged.
    EXPECT_EQ(image.pixelColor(image.width() / 200, image.height() / 2), band);
}

} // namespace
} // namespace soramina
