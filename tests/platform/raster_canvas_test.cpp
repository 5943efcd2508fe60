/*
 * Checks RasterCanvas on a high-density screen. The fixture makes a 3000 x 1500 twip box at 15
 * twips per logical pixel with a device pixel ratio of 2, so the image has twice the logical
 * pixels each way. It sets a scale whose y runs from 100 at the top to 0 at the bottom. Drawing
 * calls map user units through that scale to logical pixels and then to device pixels. The tests
 * read device pixels to check where lines, dots, boxes and text land, how resize and restoreImage
 * keep or refuse pixels, and when the change handler fires.
 */
#include "platform/raster_canvas.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

// A box of 3000 x 1500 twips at 15 twips per pixel (200 x 100 logical pixels) on a screen of
// device pixel ratio 2, scaled x 0..3000 and y 100 (top) .. 0.
class HiDpiBox : public ::testing::Test
{
protected:
    // x runs from 0 on the left to 3000 on the right, and y from 100 at the top to 0 at the
    // bottom. So user (1500, 50) is logical (100, 50).
    HiDpiBox() { canvas.setScale(0, 100, 3000, 0); }

    // Takes device pixel coordinates, not logical ones.
    QColor at(int x, int y) const { return canvas.image().pixelColor(x, y); }

    RasterCanvas canvas {QSizeF(3000, 1500), 2.0, 15.0};
};

TEST_F(HiDpiBox, ImageHasDevicePixelsAndCarriesTheRatio)
{
    EXPECT_EQ(canvas.image().size(), QSize(400, 200));
    EXPECT_EQ(canvas.image().devicePixelRatio(), 2.0);
    EXPECT_EQ(at(10, 10), QColor(Qt::white));
    // x 1500 is half of 3000, so half of 200 logical pixels, and y 50 is half of 100. pixelsToUser
    // maps back the other way.
    EXPECT_EQ(canvas.userToPixels(1500, 50), QPointF(100, 50));
    EXPECT_EQ(canvas.pixelsToUser(QPointF(100, 50)), QPointF(1500, 50));
}

TEST_F(HiDpiBox, LinesLandOnTheirDevicePixels)
{
    canvas.line(0, 50, 3000, 50, Qt::red); // logical row 50, device row 100
    EXPECT_EQ(at(200, 100), QColor(Qt::red));
    // Rows three device pixels above and below the line stay white, which bounds its width.
    EXPECT_EQ(at(200, 97), QColor(Qt::white));
    EXPECT_EQ(at(200, 103), QColor(Qt::white));

    canvas.setLineWidth(2); // two screen pixels: four device pixels
    canvas.line(1500, 100, 1500, 0, Qt::blue); // logical column 100, device column 200
    int blue = 0;
    for (int x = 195; x <= 205; ++x)
        blue += at(x, 40) == QColor(Qt::blue);
    // Exactly four of the eleven columns checked are blue, so the width is scaled by the ratio
    // with nothing spilling over.
    EXPECT_EQ(blue, 4);
}

TEST_F(HiDpiBox, PointsAreScreenPixelDots)
{
    canvas.point(1500, 25, QColor(0, 64, 0)); // logical (100, 75), device (200, 150)
    int dotted = 0;
    for (int y = 146; y <= 154; ++y) {
        for (int x = 196; x <= 204; ++x)
            dotted += at(x, y) == QColor(0, 64, 0);
    }
    // A point is one logical pixel, a 2 x 2 device square, so exactly four pixels in the 9 x 9
    // window take its colour.
    EXPECT_EQ(dotted, 4);
    EXPECT_EQ(at(200, 150), QColor(0, 64, 0));
}

TEST_F(HiDpiBox, FilledBoxesCoverTheirArea)
{
    canvas.filledBox(300, 90, 600, 60, Qt::black); // logical 20..40 x 10..40
    // The box covers device x 40..80 and y 20..80. (78, 78) is just inside its far corner, and
    // (90, 50) lies outside to the right.
    EXPECT_EQ(at(60, 50), QColor(Qt::black));
    EXPECT_EQ(at(40, 20), QColor(Qt::black));
    EXPECT_EQ(at(78, 78), QColor(Qt::black));
    EXPECT_EQ(at(90, 50), QColor(Qt::white));
}

TEST_F(HiDpiBox, TextIsDrawnBelowItsTopLeftCorner)
{
    canvas.setFontFace(QStringLiteral("ＭＳ ゴシック"));
    canvas.setFontSize(12); // 240 twips: 16 logical pixels, 32 device pixels
    canvas.setCurrentPosition(1500, 50);
    canvas.print(QStringLiteral("■"));
    QRect ink;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (at(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    // The ink must start at or right of, and at or below, device (200, 100). It must end within 32
    // device rows and be taller than the 16 a logical-only size would give.
    EXPECT_GE(ink.left(), 200);
    EXPECT_GE(ink.top(), 100);
    EXPECT_LE(ink.bottom(), 100 + 32);
    EXPECT_GT(ink.height(), 16);
}

TEST(RasterCanvas, BoldTextIsDrawnBold)
{
    // IPAGothic has no bold style: bold is synthesised and must survive the drawing.
    const auto ink = [](bool bold) {
        // Ratio 1 and one line of text. Bold must darken more than a quarter more pixels than
        // regular.
        RasterCanvas canvas(QSizeF(3000, 600), 1.0, 15.0);
        canvas.setFont({QStringLiteral("ＭＳ ゴシック"), 10.5, bold});
        canvas.print(QStringLiteral("戦略指数　最終日付"));
        int dark = 0;
        for (int y = 0; y < canvas.image().height(); ++y) {
            for (int x = 0; x < canvas.image().width(); ++x)
                dark += qGray(canvas.image().pixel(x, y)) < 128;
        }
        return dark;
    };
    EXPECT_GT(ink(true), ink(false) * 5 / 4);
}

TEST_F(HiDpiBox, ResizingKeepsTheDrawing)
{
    canvas.filledBox(0, 100, 300, 90, Qt::red);
    canvas.resize(QSizeF(6000, 1500));
    // The doubled width gives 800 device pixels. The red box stays where it was, and the new area
    // is white.
    EXPECT_EQ(canvas.image().size(), QSize(800, 200));
    EXPECT_EQ(at(5, 5), QColor(Qt::red));
    EXPECT_EQ(at(600, 5), QColor(Qt::white));
}

TEST_F(HiDpiBox, AKeptImageIsPutBackWhileTheBoxKeepsItsPixels)
{
    canvas.filledBox(0, 100, 300, 90, Qt::red);
    // kept holds the image as it is now, and later drawing must not change it.
    const QImage kept = canvas.image();
    canvas.filledBox(0, 100, 3000, 0, Qt::blue);
    int changes = 0;
    canvas.setChangedHandler([&changes] { ++changes; });
    // An image of the canvas's own size and ratio is accepted. It replaces the pixels and calls
    // the change handler once.
    EXPECT_TRUE(canvas.restoreImage(kept));
    EXPECT_EQ(canvas.image(), kept);
    EXPECT_EQ(changes, 1);
    // Drawing again leaves the kept image as it was.
    canvas.filledBox(0, 100, 3000, 0, Qt::blue);
    EXPECT_EQ(kept.pixelColor(5, 5), QColor(Qt::red));

    canvas.setDevicePixelRatio(1.0);
    // With the ratio now 1, kept no longer fits, so it is refused and the blue drawing stays. A
    // null image is refused as well.
    EXPECT_FALSE(canvas.restoreImage(kept));
    EXPECT_EQ(at(5, 5), QColor(Qt::blue));
    EXPECT_FALSE(canvas.restoreImage(QImage()));
}

TEST_F(HiDpiBox, ClearFillsWithTheBackColourAndNotifies)
{
    int changes = 0;
    canvas.setChangedHandler([&changes] { ++changes; });
    canvas.setBackColor(QColor(0, 128, 0));
    // clear fills the whole image with the back colour, checked at the last device pixel, and
    // notifies once.
    canvas.clear();
    EXPECT_EQ(at(399, 199), QColor(0, 128, 0));
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace soramina
